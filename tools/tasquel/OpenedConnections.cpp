#include "OpenedConnections.h"

#include "CommandError.h"

#include "platform/failure/Failure.h"
#include "platform/odbc/ConnectionString.h"

OpenedConnections::OpenedConnections(const QStringList& connectionStrings)
{
    for (const QString& connectionString : connectionStrings)
        connections_.append(open(connectionString));
}

Connection OpenedConnections::open(const QString& connectionString)
{
    Connection connection = Connection::create();
    try {
        connection.Open(connectionString);
    } catch (const Failure& failure) {
        throw CommandError(QStringLiteral("cannot open the connection %1\n  error %2: %3")
                               .arg(ConnectionString::masked(connectionString))
                               .arg(failure.number())
                               .arg(ConnectionString::masked(failure.description())));
    }
    return connection;
}

Connection OpenedConnections::forParameter(int position) const
{
    if (connections_.isEmpty())
        return Connection();
    return connections_.value(position, connections_.last());
}
