#include "errortrace/DefaultHooks.h"

#include "errortrace/MessageBoxPresenter.h"
#include "tasquel/ErrorDialogPresenter.h"
#include "tasquel/QtMessageBox.h"
#include "tasquel/TerminalMessageBox.h"

#include <QApplication>
#include <QThread>

namespace Tasquel {

ErrorPresenter& DefaultHooks::errorPresenter()
{
    if (windowsHere()) {
        static ErrorDialogPresenter dialog;
        return dialog;
    }
    static MessageBoxPresenter messageBox;
    return messageBox;
}

MessageBoxService& DefaultHooks::messageBox()
{
    if (windowsHere()) {
        static QtMessageBox window;
        return window;
    }
    static TerminalMessageBox terminal;
    return terminal;
}

bool DefaultHooks::windowsHere()
{
    const QCoreApplication* application = QCoreApplication::instance();
    return qobject_cast<const QApplication*>(application) && QThread::currentThread() == application->thread();
}

} // namespace Tasquel
