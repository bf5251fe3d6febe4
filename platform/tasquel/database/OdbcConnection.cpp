#include "platform/tasquel/database/OdbcConnection.h"

#include "platform/tasquel/database/OdbcDiagnostic.h"
#include "platform/tasquel/database/OdbcEnvironment.h"
#include "platform/tasquel/database/RowTable.h"

#include <sql.h>
#include <sqlext.h>

namespace Tasquel {

namespace {

// A block of rows takes at most this much buffer.
constexpr qsizetype blockBytes = 256 * 1024;

// A statement handle for one command, freed however the command ends.
//
// Each command gets a handle of its own rather than reusing one: a reused
// handle makes the driver first close the previous command's statement on
// the server, so a connection the server has dropped fails on that write
// ("write error") instead of with the lost-connection error callers know.
// The close is sent either way, so the server does the same work.
class StatementHandle {
public:
    explicit StatementHandle(SQLHDBC connection)
    {
        if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, connection, &handle_)))
            handle_ = SQL_NULL_HSTMT;
    }
    ~StatementHandle()
    {
        if (handle_ != SQL_NULL_HSTMT)
            SQLFreeHandle(SQL_HANDLE_STMT, handle_);
    }
    StatementHandle(const StatementHandle&) = delete;
    StatementHandle& operator=(const StatementHandle&) = delete;

    SQLHSTMT get() const { return handle_; }

private:
    SQLHSTMT handle_ = SQL_NULL_HSTMT;
};

SQLUINTEGER getDataExtensions(SQLHDBC connection)
{
    SQLUINTEGER extensions = 0;
    if (!SQL_SUCCEEDED(SQLGetInfo(connection, SQL_GETDATA_EXTENSIONS, &extensions, sizeof extensions, nullptr)))
        return 0;
    return extensions;
}

} // namespace

OdbcConnection::OdbcConnection(const QString& driverConnectionString)
{
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_DBC, OdbcEnvironment::handle(), &connection_)))
        throw Failure(Failure::OutOfMemory, QStringLiteral("Out of memory"));
    QByteArray text = driverConnectionString.toUtf8();
    const SQLRETURN connected =
        SQLDriverConnect(connection_, nullptr, reinterpret_cast<SQLCHAR*>(text.data()), SQLSMALLINT(text.size()),
                         nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT);
    text.fill('\0');
    if (!SQL_SUCCEEDED(connected)) {
        const Failure failure = odbcFailure(SQL_HANDLE_DBC, connection_, SQL_HANDLE_DBC, SQL_NULL_HANDLE,
                                            QStringLiteral("The connection could not be opened."));
        SQLFreeHandle(SQL_HANDLE_DBC, connection_);
        throw failure;
    }
    const SQLUINTEGER extensions = getDataExtensions(connection_);
    readsBound_ = (extensions & SQL_GD_BOUND) && (extensions & SQL_GD_ANY_COLUMN);
    readsBlocks_ = readsBound_ && (extensions & SQL_GD_BLOCK);
    buffers_.rowsFetched = &rowsFetched_;
    buffers_.rowStatus = rowStatus_.data();
}

OdbcConnection::~OdbcConnection()
{
    SQLDisconnect(connection_);
    SQLFreeHandle(SQL_HANDLE_DBC, connection_);
}

int OdbcConnection::run(const QString& commandText, RowTable& rows)
{
    rows.reset({});
    const StatementHandle statement(connection_);
    if (statement.get() == SQL_NULL_HSTMT)
        fail(SQL_NULL_HSTMT, QStringLiteral("The connection has no room for a statement."));
    QByteArray text = commandText.toUtf8();
    const SQLRETURN result =
        SQLExecDirect(statement.get(), reinterpret_cast<SQLCHAR*>(text.data()), SQLINTEGER(text.size()));
    // A searched UPDATE or DELETE that touched no row answers SQL_NO_DATA.
    if (result == SQL_NO_DATA)
        return 0;
    if (!SQL_SUCCEEDED(result))
        fail(statement.get(), QStringLiteral("The statement could not be run."));
    SQLSMALLINT columnCount = 0;
    if (!SQL_SUCCEEDED(SQLNumResultCols(statement.get(), &columnCount)))
        fail(statement.get(), QStringLiteral("The statement's result could not be read."));
    if (columnCount > 0) {
        readResult(statement.get(), columnCount, rows);
        return -1;
    }
    SQLLEN affected = 0;
    if (!SQL_SUCCEEDED(SQLRowCount(statement.get(), &affected)))
        affected = -1;
    return int(affected);
}

void OdbcConnection::readResult(void* statement, short columnCount, RowTable& rows)
{
    QList<ResultColumn> columns;
    columns.reserve(columnCount);
    for (int i = 0; i < columnCount; ++i)
        columns.append(ResultColumn::describe(statement, i));
    rows.reset(std::move(columns));
    ResultReader reader(statement, rows, buffers_);
    if (!readsBound_) {
        reader.readUnbound();
        return;
    }
    SQLSetStmtAttr(statement, SQL_ATTR_ROWS_FETCHED_PTR, &rowsFetched_, 0);
    SQLSetStmtAttr(statement, SQL_ATTR_ROW_STATUS_PTR, rowStatus_.data(), 0);
    reader.readBound(rowArraySize(statement, rowsPerBlock(rows)));
}

qsizetype OdbcConnection::rowsPerBlock(const RowTable& rows) const
{
    if (!readsBlocks_)
        return 1;
    qsizetype rowBytes = 0;
    for (const ResultColumn& column : rows.columns()) {
        if (!column.fitsBuffer)
            return 1;
        rowBytes += column.width + qsizetype(sizeof(SQLLEN));
    }
    return qBound<qsizetype>(1, blockBytes / qMax<qsizetype>(rowBytes, 1), qsizetype(rowStatus_.size()));
}

// A driver that refuses blocks gets its rows one at a time.
qsizetype OdbcConnection::rowArraySize(void* statement, qsizetype rows)
{
    if (rows == 1)
        return 1;
    if (SQL_SUCCEEDED(SQLSetStmtAttr(statement, SQL_ATTR_ROW_ARRAY_SIZE,
                                     reinterpret_cast<SQLPOINTER>(SQLULEN(rows)), 0)))
        return rows;
    readsBlocks_ = false;
    return 1;
}

// A statement handle that fails without a word of its own (on a connection
// that is gone) leaves the reason on the connection.
void OdbcConnection::fail(void* statement, const QString& fallback) const
{
    throw odbcFailure(SQL_HANDLE_STMT, statement, SQL_HANDLE_DBC, connection_, fallback);
}

} // namespace Tasquel
