/*
 * Creates the process's ODBC environment, asking for ODBC 3 behaviour before any connection is
 * allocated from it.
 */
#include "platform/tasquel/database/OdbcEnvironment.h"

#include "tasquel/Failure.h"

#include <sql.h>
#include <sqlext.h>

namespace Tasquel {

namespace {

SQLHENV makeEnvironment()
{
    SQLHENV environment = SQL_NULL_HENV;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &environment)))
        return SQL_NULL_HENV;
    SQLSetEnvAttr(environment, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    return environment;
}

} // namespace

void* OdbcEnvironment::handle()
{
    // Initialized once: a failed allocation stays null, so every later call throws again rather
    // than retrying.
    static const SQLHENV environment = makeEnvironment();
    if (environment == SQL_NULL_HENV)
        throw Failure(3706, QStringLiteral("Provider cannot be found. The ODBC driver manager could not start."));
    return environment;
}

} // namespace Tasquel
