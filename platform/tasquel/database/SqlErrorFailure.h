#pragma once

#include "tasquel/Failure.h"

#include <optional>

class QSqlDatabase;
class QSqlError;
class QSqlQuery;

namespace Tasquel {

// The first diagnostic record of an ODBC handle (SQL_HANDLE_STMT or
// SQL_HANDLE_DBC and the handle), as a failure with the native number, the
// SQLSTATE and the driver's text; nothing when it holds none.
std::optional<Failure> odbcDiagnostic(short handleType, void* handle);

// The failure a driver error stands for: the server's native error code
// where there is one (-1 otherwise) and the driver's text.
Failure sqlErrorFailure(const QSqlError& error);

// The failure of a statement on `database`, read from the ODBC diagnostics
// of the statement and then of the connection. Qt's driver only warns about
// some failures (a statement handle it cannot allocate on a lost connection)
// and leaves its error empty; the diagnostics still hold the driver's number,
// SQLSTATE and text.
Failure statementFailure(const QSqlQuery& query, const QSqlDatabase& database);

} // namespace Tasquel
