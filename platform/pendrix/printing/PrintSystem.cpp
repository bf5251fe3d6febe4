#include "platform/pendrix/printing/PrintSystem.h"

#include "platform/pendrix/printing/SystemPrinter.h"

#include <QPrinterInfo>

namespace Pendrix {

PrintSystem::PrintSystem() : noPrinter_(std::make_unique<SystemPrinter>()) {}

PrintSystem::~PrintSystem() = default;

PrintSystem& PrintSystem::forThisThread()
{
    static thread_local PrintSystem system;
    return system;
}

SystemPrinter& PrintSystem::queue(const QString& name)
{
    std::unique_ptr<SystemPrinter>& printer = queues_[name];
    if (!printer)
        printer = std::make_unique<SystemPrinter>(QPrinterInfo::printerInfo(name));
    return *printer;
}

// Without a default queue the first installed one serves, as print jobs
// need some printer as long as there is one.
SystemPrinter* PrintSystem::defaultQueue()
{
    QString name = QPrinterInfo::defaultPrinterName();
    if (name.isEmpty()) {
        const QStringList names = QPrinterInfo::availablePrinterNames();
        if (names.isEmpty())
            return nullptr;
        name = names.first();
    }
    return &queue(name);
}

// Until a printer is installed the current printer is the one that says
// none is; the first look that finds one makes the default queue current.
Printer& PrintSystem::current()
{
    if (!current_ || current_ == noPrinter_.get()) {
        SystemPrinter* found = defaultQueue();
        current_ = found ? static_cast<Printer*>(found) : noPrinter_.get();
    }
    return *current_;
}

QList<Printer*> PrintSystem::installed()
{
    QList<Printer*> printers;
    for (const QString& name : QPrinterInfo::availablePrinterNames())
        printers.append(&queue(name));
    return printers;
}

void PrintSystem::makeCurrent(Printer& printer)
{
    current_ = &printer;
}

} // namespace Pendrix
