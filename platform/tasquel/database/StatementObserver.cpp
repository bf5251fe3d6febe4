/*
 * Keeps one static ScopedHook slot for statement observers: install puts an observer in it and
 * current returns the one there.
 */
#include "tasquel/StatementObserver.h"

namespace Tasquel {

namespace {

ScopedHook<StatementObserver>::Slot& installed()
{
    // Built on first use, whatever order other statics start in.
    static ScopedHook<StatementObserver>::Slot observers;
    return observers;
}

} // namespace

StatementObserver::~StatementObserver() = default;

void StatementObserver::afterSend(const QString&, const QString&, const Failure*)
{
}

StatementObserver* StatementObserver::current()
{
    return installed().current();
}

ScopedHook<StatementObserver> StatementObserver::install(std::shared_ptr<StatementObserver> observer)
{
    return {installed(), std::move(observer)};
}

} // namespace Tasquel
