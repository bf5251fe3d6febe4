/*
 * Holds the process-wide slot of installed error presenters. current() answers the installed one,
 * falling back to the default for the calling thread, and install() ties a presenter to that slot
 * through a ScopedHook.
 */
#include "tasquel/ErrorPresenter.h"

#include "errortrace/DefaultHooks.h"

namespace Tasquel {

namespace {

ScopedHook<ErrorPresenter>::Slot& installed()
{
    static ScopedHook<ErrorPresenter>::Slot presenters;
    return presenters;
}

} // namespace

ErrorPresenter::~ErrorPresenter() = default;

ErrorPresenter& ErrorPresenter::current()
{
    ErrorPresenter* presenter = installed().current();
    return presenter ? *presenter : DefaultHooks::errorPresenter();
}

ScopedHook<ErrorPresenter> ErrorPresenter::install(std::shared_ptr<ErrorPresenter> presenter)
{
    return {installed(), std::move(presenter)};
}

} // namespace Tasquel
