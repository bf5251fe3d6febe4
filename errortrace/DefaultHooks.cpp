/*
 * Picks the default error presenter and message box by where the call runs, each one a lazily
 * built function-local static.
 */
#include "errortrace/DefaultHooks.h"

#include "errortrace/MessageBoxPresenter.h"
#include "tasquel/ErrorDialogPresenter.h"
#include "tasquel/QtMessageBox.h"
#include "tasquel/TerminalMessageBox.h"

#include <QApplication>
#include <QThread>

namespace Tasquel {

namespace {

bool windowsHere()
{
    const QCoreApplication* application = QCoreApplication::instance();
    // Windows need a widget application and its main thread; a core-only application, or none at
    // all, fails the cast.
    return qobject_cast<const QApplication*>(application) && QThread::currentThread() == application->thread();
}

template <class Service, class WithWindows, class WithoutWindows>
Service& chosen()
{
    if (windowsHere()) {
        // Each branch has its own static, so both kinds exist once both have been asked for.
        static WithWindows withWindows;
        return withWindows;
    }
    static WithoutWindows withoutWindows;
    return withoutWindows;
}

} // namespace

ErrorPresenter& DefaultHooks::errorPresenter()
{
    return chosen<ErrorPresenter, ErrorDialogPresenter, MessageBoxPresenter>();
}

MessageBoxService& DefaultHooks::messageBox()
{
    return chosen<MessageBoxService, QtMessageBox, TerminalMessageBox>();
}

} // namespace Tasquel
