#include "tasquel/Connection.h"

#include "platform/tasquel/database/OdbcRowReader.h"
#include "tasquel/Recordset.h"
#include "platform/tasquel/database/SqlErrorFailure.h"
#include "tasquel/Failure.h"
#include "tasquel/ConnectionString.h"
#include "platform/tasquel/odbc/DataSourceEntry.h"
#include "platform/tasquel/odbc/QtDriverString.h"

#include <QAtomicInteger>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <optional>

namespace Tasquel {

namespace {

QList<std::pair<QString, QString>>& defaultPairs()
{
    static QList<std::pair<QString, QString>> pairs;
    return pairs;
}

QString withDefaultPairs(QString text)
{
    for (const auto& [key, value] : defaultPairs()) {
        if (!DataSourceEntry::value(text, key))
            text = ConnectionString::withPair(text, key, value);
    }
    return text;
}

QString uniqueConnectionName()
{
    static QAtomicInteger<quint64> counter;
    return QStringLiteral("tasquel-connection-%1").arg(counter.fetchAndAddRelaxed(1) + 1);
}

// Connections travel through dispatch by name, and a connection recorded in
// an argument list writes its connection string there.
[[maybe_unused]] const bool typesRegistered = [] {
    qRegisterMetaType<Connection>();
    qRegisterMetaType<Recordset>();
    qRegisterMetaType<Field>();
    return QMetaType::registerConverterFunction(
        [](const void* from, void* to) {
            const auto& connection = *static_cast<const Connection*>(from);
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
    QString name;
    bool open = false;
    // The failure that lost the connection, until it is closed.
    std::optional<Failure> lost;

    ~ConnectionData()
    {
        if (name.isEmpty())
            return;
        {
            QSqlDatabase db = QSqlDatabase::database(name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }
};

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
    if (d->open)
        throw Failure(3705, QStringLiteral("Operation is not allowed when the object is open."));
    if (d->name.isEmpty())
        d->name = uniqueConnectionName();
    QSqlDatabase db = QSqlDatabase::contains(d->name) ? QSqlDatabase::database(d->name, false)
                                                      : QSqlDatabase::addDatabase(QStringLiteral("QODBC"), d->name);
    if (!db.isValid())
        throw Failure(3706, QStringLiteral("Provider cannot be found. Qt's ODBC driver (QODBC) is not installed."));
    // The character set goes in before Qt's rewriting of the string is
    // answered for, so that the answer covers the whole string.
    db.setDatabaseName(QtDriverString::forConnection(
        OdbcRowReader::withUtf8Results(withDefaultPairs(connectionString)), userId, password));
    if (!db.open())
        throw sqlErrorFailure(db.lastError());
    d->connectionString = connectionString;
    d->open = true;
}

Recordset Connection::Execute(const QString& commandText, int& recordsAffected, int)
{
    Recordset rs = Recordset::create();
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
    if (!d->open)
        throw Failure(3704, QStringLiteral("Operation is not allowed when the object is closed."));
    QSqlDatabase::database(d->name, false).close();
    d->open = false;
    d->lost.reset();
}

int Connection::State() const
{
    require();
    return d->open ? adStateOpen : adStateClosed;
}

QString Connection::ConnectionString() const
{
    require();
    return d->connectionString;
}

QSqlDatabase Connection::database() const
{
    require();
    if (!d->open)
        throw Failure(3709, QStringLiteral("The connection cannot be used to perform this operation. "
                                           "It is either closed or invalid in this context."));
    if (d->lost)
        throw *d->lost;
    return QSqlDatabase::database(d->name, false);
}

void Connection::noteFailure(const Failure& failure) const
{
    require();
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
        if (defaultKey.compare(key, Qt::CaseInsensitive) == 0)
            return value;
    }
    return std::nullopt;
}

} // namespace Tasquel
