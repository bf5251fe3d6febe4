#include "errortrace/ErrorPresenter.h"

#include "errortrace/ErrorDialogPresenter.h"
#include "errortrace/MessageBoxPresenter.h"

#include <QApplication>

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
    // The dialog needs windows; a program without them gets the message box.
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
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
