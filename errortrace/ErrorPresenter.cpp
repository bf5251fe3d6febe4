#include "tasquel/ErrorPresenter.h"

#include "tasquel/ErrorDialogPresenter.h"
#include "errortrace/MessageBoxPresenter.h"

#include <QApplication>
#include <QThread>

namespace Tasquel {

namespace {

std::shared_ptr<ErrorPresenter>& installed()
{
    static std::shared_ptr<ErrorPresenter> presenter;
    return presenter;
}

} // namespace

ErrorPresenter::~ErrorPresenter() = default;

ErrorPresenter& ErrorPresenter::current()
{
    if (installed())
        return *installed();
    // The dialog needs windows, and windows live on the application's own
    // thread; a program without them, or another thread, gets the message box.
    const QCoreApplication* application = QCoreApplication::instance();
    if (qobject_cast<const QApplication*>(application) && QThread::currentThread() == application->thread()) {
        static ErrorDialogPresenter dialog;
        return dialog;
    }
    static MessageBoxPresenter messageBox;
    return messageBox;
}

void ErrorPresenter::install(std::shared_ptr<ErrorPresenter> presenter)
{
    installed() = std::move(presenter);
}

} // namespace Tasquel
