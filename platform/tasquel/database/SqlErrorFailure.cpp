/*
 * Turns database errors into Failures, from the first ODBC diagnostic record of a handle or from a
 * QSqlError. For the QODBC driver, statementFailure tries the statement's record, then the
 * connection's, and falls back to the query's QSqlError when neither holds one; other drivers go
 * straight to the QSqlError.
 */
#include "platform/tasquel/database/SqlErrorFailure.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlResult>
#include <optional>

#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>

namespace Tasquel {

namespace {

// The ODBC handle inside a handle() variant of Qt's ODBC driver.
SQLHANDLE odbcHandle(const QVariant& handle)
{
    // A variant of another type gives the null handle, which odbcDiagnostic answers with nothing.
    if (handle.metaType() != QMetaType::fromType<SQLHANDLE>())
        return SQL_NULL_HANDLE;
    return *static_cast<const SQLHANDLE*>(handle.constData());
}

} // namespace

std::optional<Failure> odbcDiagnostic(short handleType, void* handle)
{
    if (handle == SQL_NULL_HANDLE)
        return std::nullopt;
    SQLWCHAR state[SQL_SQLSTATE_SIZE + 1] = {};
    SQLINTEGER native = 0;
    SQLWCHAR message[SQL_MAX_MESSAGE_LENGTH + 1] = {};
    SQLSMALLINT length = 0;
    // The message buffer is passed one character short of its size, so a terminator always fits.
    if (!SQL_SUCCEEDED(SQLGetDiagRecW(handleType, handle, 1, state, &native, message, SQL_MAX_MESSAGE_LENGTH, &length)))
        return std::nullopt;
    static_assert(sizeof(SQLWCHAR) == sizeof(char16_t));
    const QString text =
        QString::fromUtf16(reinterpret_cast<const char16_t*>(message), qMin<int>(length, SQL_MAX_MESSAGE_LENGTH));
    const QString sqlState = QString::fromUtf16(reinterpret_cast<const char16_t*>(state), SQL_SQLSTATE_SIZE);
    // "Connection not open" and other driver-side failures have no native
    // code; -1 says so, as for other failures without one.
    return Failure(native != 0 ? int(native) : -1, text, sqlState);
}

Failure sqlErrorFailure(const QSqlError& error)
{
    bool numeric = false;
    // A code that is not a number, such as an empty one, gives -1.
    const int number = error.nativeErrorCode().toInt(&numeric);
    const QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    return Failure(numeric ? number : -1, text);
}

Failure statementFailure(const QSqlQuery& query, const QSqlDatabase& database)
{
    if (database.driverName() != QLatin1String("QODBC"))
        return sqlErrorFailure(query.lastError());
    const SQLHANDLE statement = query.result() ? odbcHandle(query.result()->handle()) : SQL_NULL_HANDLE;
    if (std::optional<Failure> failure = odbcDiagnostic(SQL_HANDLE_STMT, statement))
        return *failure;
    if (std::optional<Failure> failure = odbcDiagnostic(SQL_HANDLE_DBC, odbcHandle(database.driver()->handle())))
        return *failure;
    return sqlErrorFailure(query.lastError());
}

} // namespace Tasquel
