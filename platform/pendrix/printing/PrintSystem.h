#pragma once

#include "pendrix/PendrixExport.h"
#include "pendrix/Printers.h"

#include <QString>
#include <map>
#include <memory>

namespace Pendrix {

class SystemPrinter;

// The run-time's printers over the print system. One per thread: every
// control in a thread, and the host's own printing there, share its current
// printer. Each queue keeps one printer object for the life of the thread,
// so the settings of its next job stay with it.
class PENDRIX_EXPORT PrintSystem : public Printers {
public:
    PrintSystem();
    ~PrintSystem() override;
    PrintSystem(const PrintSystem&) = delete;
    PrintSystem& operator=(const PrintSystem&) = delete;

    // The print system of the calling thread.
    static PrintSystem& forThisThread();

    Printer& current() override;
    QList<Printer*> installed() override;
    void makeCurrent(Printer& printer) override;

private:
    SystemPrinter& queue(const QString& name);
    SystemPrinter* defaultQueue();

    std::map<QString, std::unique_ptr<SystemPrinter>> queues_;
    std::unique_ptr<SystemPrinter> noPrinter_;
    Printer* current_ = nullptr;
};

} // namespace Pendrix
