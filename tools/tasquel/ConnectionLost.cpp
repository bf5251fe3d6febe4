/*
 * Builds the message shown when a run stops because its connection was lost. The constructor keeps
 * the driver's failure, the statement being sent and any read timeout that was reached. report()
 * turns these into lines for the user, masking the password in the driver's text and in the
 * statement.
 */
#include "ConnectionLost.h"

#include "ConnectionTimeouts.h"

#include "tasquel/ConnectionString.h"

#include <QStringList>

namespace Tasquel::Cli {

ConnectionLost::ConnectionLost(Failure failure, QString statement, std::optional<int> timeout)
    : failure_(std::move(failure)), statement_(std::move(statement)), timeout_(timeout)
{
}

QString ConnectionLost::report(const QString& command) const
{
    QStringList lines;
    // The wording depends only on whether a timeout was recorded: with one the server "did not
    // answer in time", otherwise the connection "was lost".
    lines += QStringLiteral("tasquel: %1 stopped: %2")
                 .arg(command, timeout_ ? QStringLiteral("the server did not answer in time")
                                        : QStringLiteral("the connection to the server was lost"));
    lines += QStringLiteral("  error %1 (SQLSTATE %2): %3")
                 .arg(failure_.number())
                 .arg(failure_.sqlState().isEmpty() ? QStringLiteral("none") : failure_.sqlState(),
                      ConnectionString::masked(failure_.description()));
    if (timeout_) {
        lines += QStringLiteral("  no answer within the read timeout of %1 seconds (%2; --read-timeout sets it)")
                     .arg(*timeout_)
                     .arg(ConnectionTimeouts::readKey);
    }
    QString statement = statement_.simplified();
    // The statement is collapsed onto one line and cut at 200 characters, so a 5,000-character
    // INSERT shows as its first 200 characters followed by "...".
    if (statement.size() > 200)
        statement = statement.left(200) + QStringLiteral("...");
    lines += QStringLiteral("  while sending: ") + ConnectionString::masked(statement);
    lines += QStringLiteral("  Nothing more was sent; statements sent before it stay done.");
    // Every line, the last one included, ends in a newline.
    return lines.join(u'\n') + u'\n';
}

} // namespace Tasquel::Cli
