/*
 * Wraps another statement observer. beforeSend starts a timer and lets the inner observer decide
 * whether a statement goes out. afterSend first lets the inner observer see the result, then turns
 * a lost-connection refusal into a ConnectionLost thrown through CrossingException.
 */
#include "ConnectionWatch.h"

#include "ConnectionLost.h"
#include "ConnectionTimeouts.h"
#include "CrossingException.h"

#include "tasquel/Failure.h"

namespace Tasquel::Cli {

ConnectionWatch::ConnectionWatch(std::shared_ptr<StatementObserver> inner) : inner_(std::move(inner)) {}

bool ConnectionWatch::beforeSend(const QString& connectionString, const QString& statement)
{
    // The timer restarts for each statement, so elapsed() in afterSend measures only the wait for
    // this one.
    sending_.start();
    // Without an inner observer, every statement is sent.
    return !inner_ || inner_->beforeSend(connectionString, statement);
}

void ConnectionWatch::afterSend(const QString& connectionString, const QString& statement, const Failure* refusal)
{
    // The inner observer is called before the throw below, which would otherwise keep it from
    // seeing the refusal.
    if (inner_)
        inner_->afterSend(connectionString, statement, refusal);
    if (!refusal || !refusal->connectionLost())
        return;
    CrossingException::raise(ConnectionLost(
        *refusal, statement,
        ConnectionTimeouts::reached(connectionString, ConnectionTimeouts::readKey, sending_.elapsed())));
}

} // namespace Tasquel::Cli
