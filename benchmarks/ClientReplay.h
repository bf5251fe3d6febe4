#pragma once

#include "Timing.h"

#include <QProcessEnvironment>
#include <QStringList>

namespace Tasquel::Bench {

// Replays statements with the server's command-line client: the yardstick of
// what sending them costs without the library's own work in between.
class ClientReplay {
public:
    // Connects through the Unix socket as root when `socket` is given, and
    // otherwise over TCP with the server, port, user and password of
    // `connectionString`.
    ClientReplay(const QString& program, const QString& socket, const QString& connectionString);

    // The statements one after another, each ended by ";" and a line break.
    static void write(const QStringList& statements, const QString& file);

    // Runs the statements of `file` in `database`, result rows discarded, and
    // returns the wall time and the client process's processor time. Fails
    // with the client's message when it stops at an error.
    Timing replay(const QString& file, const QString& database) const;

private:
    QString program_;
    QStringList connectArguments_;
    QProcessEnvironment environment_;
};

} // namespace Tasquel::Bench
