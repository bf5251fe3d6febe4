/*
 * Backs a connection handle with shared ConnectionData: the caller's connection string, the open
 * OdbcConnection and the failure that lost it. Open merges the process-wide default pairs into the
 * string before building the driver's connect string. odbc() is the gate each use passes, throwing
 * when the handle is unset, closed or lost; noteFailure marks a loss and Close clears both.
 */
#include "tasquel/Connection.h"

#include "platform/tasquel/database/OdbcConnection.h"
#include "platform/tasquel/odbc/DataSourceEntry.h"
#include "platform/tasquel/odbc/DriverConnectString.h"
#include "tasquel/ConnectionString.h"
#include "tasquel/Failure.h"
#include "tasquel/Recordset.h"

#include <optional>

namespace Tasquel {

namespace {

QList<std::pair<QString, QString>>& defaultPairs()
{
    // Set by setDefaultPairs and read on every Open and valueInEffect; empty until set.
    static QList<std::pair<QString, QString>> pairs;
    return pairs;
}

QString withDefaultPairs(QString text)
{
    for (const auto& [key, value] : defaultPairs()) {
        // A default is added only when the string has no value for its key, so the caller's own
        // value wins.
        if (!DataSourceEntry::value(text, key))
            text = ConnectionString::withPair(text, key, value);
    }
    return text;
}

// Connections travel through dispatch by name, and a connection recorded in
// an argument list writes its connection string there.
[[maybe_unused]] const bool typesRegistered = [] {
    // Runs once at static initialisation, before any dispatch by type name.
    qRegisterMetaType<Connection>();
    qRegisterMetaType<Recordset>();
    qRegisterMetaType<Field>();
    return QMetaType::registerConverterFunction(
        [](const void* from, void* to) {
            const auto& connection = *static_cast<const Connection*>(from);
            // A Connection for which isNothing holds has no string, so the conversion reports
            // failure rather than writing empty text.
            if (connection.isNothing())
                return false;
            *static_cast<QString*>(to) = connection.ConnectionString();
            return true;
        },
        QMetaType::fromType<Connection>(), QMetaType::fromType<QString>());
}();

} // namespace

struct ConnectionData {
    QString connectionString;
    std::unique_ptr<OdbcConnection> odbc;
    // The failure that lost the connection, until it is closed.
    std::optional<Failure> lost;
};

// A default-constructed handle has no data; only create gives it one, and require throws
// objectNotSet otherwise.
Connection::Connection() = default;

Connection Connection::create()
{
    Connection c;
    c.d = std::make_shared<ConnectionData>();
    return c;
}

void Connection::require() const
{
    if (!d)
        throw Failure::objectNotSet();
}

void Connection::Open(const QString& connectionString, const QString& userId, const QString& password, int)
{
    require();
    if (d->odbc)
        throw Failure(3705, QStringLiteral("Operation is not allowed when the object is open."));
    d->odbc = std::make_unique<OdbcConnection>(
        DriverConnectString::forConnection(withDefaultPairs(connectionString), userId, password));
    // The caller's string is kept without the defaults, so ConnectionString reads back what was
    // passed; valueInEffect gives the merged view.
    d->connectionString = connectionString;
}

Recordset Connection::Execute(const QString& commandText, int& recordsAffected, int)
{
    Recordset rs = Recordset::create();
    // run's result is the count handed back through recordsAffected.
    recordsAffected = rs.run(*this, commandText);
    return rs;
}

Recordset Connection::Execute(const QString& commandText)
{
    int ignored = 0;
    return Execute(commandText, ignored);
}

void Connection::Close()
{
    require();
    if (!d->odbc)
        throw Failure(3704, QStringLiteral("Operation is not allowed when the object is closed."));
    d->odbc.reset();
    // Clearing the loss with the connection lets a later Open start clean.
    d->lost.reset();
}

int Connection::State() const
{
    require();
    return d->odbc ? adStateOpen : adStateClosed;
}

QString Connection::ConnectionString() const
{
    require();
    return d->connectionString;
}

OdbcConnection& Connection::odbc() const
{
    require();
    if (!d->odbc)
        throw Failure(3709, QStringLiteral("The connection cannot be used to perform this operation. "
                                           "It is either closed or invalid in this context."));
    // After a loss each use rethrows the failure that caused it, until Close.
    if (d->lost)
        throw *d->lost;
    return *d->odbc;
}

void Connection::noteFailure(const Failure& failure) const
{
    require();
    // Only the first lost failure is kept.
    if (failure.connectionLost() && !d->lost)
        d->lost = failure;
}

void Connection::setDefaultPairs(QList<std::pair<QString, QString>> pairs)
{
    defaultPairs() = std::move(pairs);
}

std::optional<QString> Connection::valueInEffect(const QString& connectionString, const QString& key)
{
    if (std::optional<QString> own = DataSourceEntry::value(connectionString, key))
        return own;
    for (const auto& [defaultKey, value] : defaultPairs()) {
        // Here default keys match case-insensitively, and the first matching default wins.
        if (defaultKey.compare(key, Qt::CaseInsensitive) == 0)
            return value;
    }
    return std::nullopt;
}

} // namespace Tasquel
