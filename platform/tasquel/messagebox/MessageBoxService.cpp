#include "tasquel/MessageBoxService.h"

#include "tasquel/QtMessageBox.h"
#include "tasquel/TerminalMessageBox.h"

#include <QApplication>
#include <QThread>

namespace Tasquel {

namespace {

std::shared_ptr<MessageBoxService>& installed()
{
    static std::shared_ptr<MessageBoxService> service;
    return service;
}

} // namespace

MessageBoxService::~MessageBoxService() = default;

QString MessageBoxService::defaultCaption()
{
    return QStringLiteral("Tasquel");
}

MessageBoxService& MessageBoxService::current()
{
    if (installed())
        return *installed();
    // Windows live on the application's own thread; other threads use the
    // terminal.
    const QCoreApplication* application = QCoreApplication::instance();
    if (qobject_cast<const QApplication*>(application) && QThread::currentThread() == application->thread()) {
        static QtMessageBox window;
        return window;
    }
    static TerminalMessageBox terminal;
    return terminal;
}

void MessageBoxService::install(std::shared_ptr<MessageBoxService> service)
{
    installed() = std::move(service);
}

} // namespace Tasquel
