#pragma once

#include "tasquel/TasquelExport.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <memory>
#include <optional>
#include <utility>

namespace Tasquel {

class Failure;
class Recordset;
struct ConnectionData;
class OdbcConnection;

// A connection of the database-access layer: a shared handle, so copies refer
// to the same open connection, and a default-constructed one is "nothing".
// Each connection object opens its own ODBC connection.
//
// A connection that is lost (the server went away, killed the session, or
// did not answer within the driver's timeouts) stays lost: every later
// statement fails at once with the failure that lost it, so Retry in the
// error dialog shows the same failure again rather than reconnecting. A new
// session would silently drop what the lost one held (locks, temporary
// tables, session settings, an open transaction) and let the procedure go on
// as though nothing had happened. Close and Open start a new session; that
// is the caller's decision.
class TASQUEL_EXPORT Connection {
public:
    // What State() answers.
    enum ObjectState { adStateClosed = 0, adStateOpen = 1 };

    Connection();
    // A new connection object, not yet open.
    static Connection create();

    // True for a default-constructed connection, which refers to none.
    bool isNothing() const { return !d; }

    // Opens an ODBC connection with `connectionString`; a user and password
    // given here are added to it. Fails with the driver's number and text.
    void Open(const QString& connectionString, const QString& userId = {}, const QString& password = {},
              int options = -1);
    // Runs a statement; rows it returns come back in the recordset.
    Recordset Execute(const QString& commandText, int& recordsAffected, int options = -1);
    // The same, without the count of rows affected.
    Recordset Execute(const QString& commandText);
    // Closes the connection; opening it again starts a new session.
    void Close();
    // adStateOpen while open, else adStateClosed.
    int State() const;
    // The string as the caller wrote it.
    QString ConnectionString() const;

    // Copies of one connection are equal.
    bool operator==(const Connection& other) const { return d == other.d; }

    // KEY=value pairs that every connection opened from now on hands the
    // driver where neither its string nor its data source sets the key (a
    // program's timeouts, say). ConnectionString() stays as written.
    static void setDefaultPairs(QList<std::pair<QString, QString>> pairs);
    // What a connection opened with `connectionString` gets for `key`: the
    // string's own value, its data source's, or the default pair's.
    static std::optional<QString> valueInEffect(const QString& connectionString, const QString& key);

private:
    // Recordsets send their statements over the open ODBC connection, and
    // note there a failure that lost it.
    friend class Recordset;

    void require() const;
    // The open ODBC connection behind this one; fails when closed or lost.
    TASQUEL_NO_EXPORT OdbcConnection& odbc() const;
    // Keeps a failure that lost the connection (see above).
    TASQUEL_NO_EXPORT void noteFailure(const Failure& failure) const;

    std::shared_ptr<ConnectionData> d;
};

} // namespace Tasquel

Q_DECLARE_METATYPE(Tasquel::Connection)
