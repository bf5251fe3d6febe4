/*
 * Hands the driver the tool's timeouts and reads back the ones a connection string actually gets.
 * This lets a failure that the driver words as a lost connection be told apart from a timeout by
 * the time waited.
 */
#include "ConnectionTimeouts.h"

#include "tasquel/Connection.h"

namespace Tasquel::Cli {

void ConnectionTimeouts::install() const
{
    Connection::setDefaultPairs({{connectKey, QString::number(connect)},
                                 {readKey, QString::number(read)},
                                 {writeKey, QString::number(write)}});
}

std::optional<int> ConnectionTimeouts::inEffect(const QString& connectionString, const QString& key)
{
    const std::optional<QString> value = Connection::valueInEffect(connectionString, key);
    bool number = false;
    // A missing value, or one that is not a whole number, gives nothing rather than 0, since 0
    // would mean no limit.
    const int seconds = value ? value->trimmed().toInt(&number) : 0;
    return number ? std::optional<int>(seconds) : std::nullopt;
}

std::optional<int> ConnectionTimeouts::reached(const QString& connectionString, const QString& key, qint64 waitedMs)
{
    // The driver's clock and ours start a little apart.
    constexpr qint64 slackMs = 250;
    const std::optional<int> timeout = inEffect(connectionString, key);
    // A limit of 0 is never reached. With a read timeout of 60, any wait of 59,750 ms or more
    // counts as reached (60 * 1000 - 250).
    if (timeout && *timeout > 0 && waitedMs >= qint64(*timeout) * 1000 - slackMs)
        return timeout;
    return std::nullopt;
}

} // namespace Tasquel::Cli
