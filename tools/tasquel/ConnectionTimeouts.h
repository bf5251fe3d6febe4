#pragma once

#include <QString>
#include <optional>

namespace Tasquel::Cli {

// The driver's connect, read and write timeouts that the tool hands the
// driver with every connection string it uses, so that a server that stops
// answering ends a run instead of holding it for ever. A key the string or
// its data source sets itself is left as it is.
//
// The defaults: 30 seconds to connect, 60 seconds to write (a statement is
// small; only a server that reads nothing keeps a write waiting), and one
// hour to wait for an answer: the server says nothing until a statement is
// done, so this is also the longest an ALTER TABLE may take, while a
// pipeline whose server stopped answering should not wait much longer than
// its own limits. Runs with longer statements raise it. 0 means no limit.
class ConnectionTimeouts {
public:
    static constexpr int defaultConnect = 30;
    static constexpr int defaultRead = 60 * 60;
    static constexpr int defaultWrite = 60;

    static inline const QString connectKey = QStringLiteral("CONN_TIMEOUT");
    static inline const QString readKey = QStringLiteral("READ_TIMEOUT");
    static inline const QString writeKey = QStringLiteral("WRITE_TIMEOUT");

    int connect = defaultConnect;
    int read = defaultRead;
    int write = defaultWrite;

    // From now on every connection gets these timeouts where its string does
    // not set its own.
    void install() const;

    // The seconds of `key` for a connection opened with `connectionString`;
    // nothing when no limit is known.
    static std::optional<int> inEffect(const QString& connectionString, const QString& key);
    // The seconds of `key` when `waitedMs` reached them: the driver words a
    // timeout as a lost connection, and only the time waited tells them apart.
    static std::optional<int> reached(const QString& connectionString, const QString& key, qint64 waitedMs);
};

} // namespace Tasquel::Cli
