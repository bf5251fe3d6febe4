#pragma once

#include "tasquel/Connection.h"

#include <QList>
#include <QStringList>

namespace Tasquel::Cli {

// The connections given with --odbc, opened before the call so that a
// connection that does not open stops the command before the library runs.
class OpenedConnections {
public:
    // Throws CommandError with the failure's number and description, and the
    // connection string with its password masked.
    explicit OpenedConnections(const QStringList& connectionStrings);

    // The connection for the method's connection parameter at `position`
    // (from 0, counting connection parameters only): the connection given in
    // that place, else the last one given; nothing when none was given.
    Connection forParameter(int position) const;

private:
    static Connection open(const QString& connectionString);

    QList<Connection> connections_;
};

} // namespace Tasquel::Cli
