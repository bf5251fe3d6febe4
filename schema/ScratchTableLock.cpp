#include "tasquel/ScratchTableLock.h"

#include "tasquel/Recordset.h"
#include "tasquel/Failure.h"

#include <QDeadlineTimer>
#include <algorithm>
#include <atomic>
#include <optional>

namespace Tasquel {

namespace {

std::atomic<int> timeoutSeconds{ScratchTableLock::defaultTimeoutSeconds};

// At most 64 characters whatever the database is called.
QString lockName()
{
    return QStringLiteral("CONCAT('tasquel.%1.', MD5(LOWER(IFNULL(DATABASE(), ''))))")
        .arg(ScratchTableLock::tableName.toLower());
}

// The wait is asked for a few seconds at a time, and always for less than
// the connection's read timeout: a single wait longer than that would be
// taken by the driver for a server that stopped answering.
int longestSingleWait(const Connection& connection)
{
    constexpr int usual = 5;
    const std::optional<QString> readTimeout =
        Connection::valueInEffect(connection.ConnectionString(), QStringLiteral("READ_TIMEOUT"));
    const int read = readTimeout ? readTimeout->toInt() : 0;
    return read > 0 ? std::clamp(read - 1, 1, usual) : usual;
}

} // namespace

const QString ScratchTableLock::tableName = QStringLiteral("__TEMPORAL");

void ScratchTableLock::setTimeout(int seconds)
{
    timeoutSeconds = std::max(0, seconds);
}

int ScratchTableLock::timeout()
{
    return timeoutSeconds;
}

ScratchTableLock::ScratchTableLock(const Connection& connection) : connection_(connection)
{
    const int seconds = timeout();
    const QDeadlineTimer deadline{std::chrono::seconds(seconds)};
    const int longestWait = longestSingleWait(connection_);
    for (;;) {
        const qint64 left = (deadline.remainingTime() + 999) / 1000;
        const int wait = int(std::clamp<qint64>(left, 0, longestWait));
        Recordset rs = Connection(connection_).Execute(QStringLiteral("SELECT GET_LOCK(%1, %2), DATABASE()")
                                                           .arg(lockName())
                                                           .arg(wait));
        if (rs.Fields(0).Value().toInt() == 1)
            return;
        if (deadline.hasExpired() || wait == 0) {
            throw Failure(lockWaitTimeout,
                          QStringLiteral("The scratch table %1 of database %2 is in use by another "
                                         "structure update; waited %3 seconds for it to be free")
                              .arg(tableName, rs.Fields(1).Value().toString())
                              .arg(seconds));
        }
    }
}

ScratchTableLock::~ScratchTableLock()
{
    try {
        Connection(connection_).Execute(QStringLiteral("SELECT RELEASE_LOCK(%1)").arg(lockName()));
    } catch (...) {
        // The server lets go of a lost connection's locks by itself; and a
        // destructor must not throw, whatever an observer of the statement
        // makes of the loss (the next statement on the connection tells it
        // again).
    }
}

} // namespace Tasquel
