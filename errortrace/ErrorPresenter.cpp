#include "errortrace/ErrorPresenter.h"

#include "errortrace/MessageBoxPresenter.h"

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
    static MessageBoxPresenter messageBox;
    return messageBox;
}

void ErrorPresenter::install(std::shared_ptr<ErrorPresenter> presenter)
{
    installed() = std::move(presenter);
}
