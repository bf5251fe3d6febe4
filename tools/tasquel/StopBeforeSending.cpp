/*
 * Wraps another observer. Before each statement it lets the policy end the run if a stop is
 * pending, then leaves the decision to the inner observer; with no inner observer the statement is
 * sent. afterSend only passes the call on.
 */
#include "StopBeforeSending.h"

namespace Tasquel::Cli {

StopBeforeSending::StopBeforeSending(std::shared_ptr<AnswerPolicy> policy, std::shared_ptr<StatementObserver> inner)
    : policy_(std::move(policy)), inner_(std::move(inner))
{
}

bool StopBeforeSending::beforeSend(const QString& connectionString, const QString& statement)
{
    policy_->stopIfPending();
    return !inner_ || inner_->beforeSend(connectionString, statement);
}

void StopBeforeSending::afterSend(const QString& connectionString, const QString& statement, const Failure* refusal)
{
    if (inner_)
        inner_->afterSend(connectionString, statement, refusal);
}

} // namespace Tasquel::Cli
