#include "tasquel/StatementObserver.h"

namespace Tasquel {

namespace {

std::shared_ptr<StatementObserver>& installed()
{
    static std::shared_ptr<StatementObserver> observer;
    return observer;
}

} // namespace

StatementObserver::~StatementObserver() = default;

void StatementObserver::afterSend(const QString&, const QString&, const Failure*)
{
}

StatementObserver* StatementObserver::current()
{
    return installed().get();
}

void StatementObserver::install(std::shared_ptr<StatementObserver> observer)
{
    installed() = std::move(observer);
}

} // namespace Tasquel
