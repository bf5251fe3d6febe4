/*
 * Copies the rows of an open ODBC result into a RowTable, either from column-wise bound buffers
 * filled a block of rows at a time or cell by cell with SQLGetData. readBound binds each column's
 * slice of the shared Buffers and passes every cell of each fetched row to takeBound. takeBound
 * appends numbers and values that fit, and rereads an over-long value of a block's first row
 * through readWhole. readUnbound sends every cell to readWhole. Both append cells row by row,
 * column by column, and fetch or piece-reading errors end in fail, which throws.
 */
#include "platform/tasquel/database/ResultReader.h"

#include "platform/tasquel/database/OdbcDiagnostic.h"

#include <cstring>

#include <sql.h>
#include <sqlext.h>

namespace Tasquel {

namespace {

// Most long text fits at once; a longer value is read on in one more piece
// of exactly the size the driver reports as left.
constexpr SQLLEN firstPieceBytes = 4096;

// The lengths list of qint64 is handed to the driver as SQLLEN and rowsFetched as SQLULEN, which
// these checks keep sound.
static_assert(sizeof(SQLLEN) == sizeof(qint64));
static_assert(sizeof(SQLULEN) == sizeof(unsigned long));

template <typename Number>
Number numberAt(const char* cell)
{
    // Cells sit at offsets built from arbitrary widths, so a number may not be aligned for its
    // type; copying the bytes avoids reading it in place.
    Number value;
    std::memcpy(&value, cell, sizeof value);
    return value;
}

quint64 unsignedAt(const ResultColumn& column, const char* cell)
{
    // A bit cell is one byte; any other unsigned cell is read as eight.
    return column.cType == SQL_C_BIT ? quint64(numberAt<SQLCHAR>(cell)) : quint64(numberAt<SQLUBIGINT>(cell));
}

} // namespace

ResultReader::ResultReader(void* statement, RowTable& rows, Buffers& buffers)
    : statement_(statement), rows_(rows), buffers_(buffers)
{
}

void ResultReader::readBound(qsizetype rowsPerBlock)
{
    bindColumns(rowsPerBlock);
    const int columns = int(rows_.columns().size());
    while (fetch()) {
        const qsizetype fetched = qsizetype(*buffers_.rowsFetched);
        for (qsizetype row = 0; row < fetched; ++row) {
            // Earlier rows are already complete in the table, so rowCount() + 1 is this row's
            // number counted from 1.
            if (buffers_.rowStatus[row] == SQL_ROW_ERROR)
                fail(QStringLiteral("Row %1 of the result could not be read.").arg(rows_.rowCount() + 1));
            for (int column = 0; column < columns; ++column)
                takeBound(row, column, rowsPerBlock);
        }
    }
}

void ResultReader::readUnbound()
{
    const int columns = int(rows_.columns().size());
    while (fetch()) {
        for (int column = 0; column < columns; ++column)
            readWhole(column);
    }
}

void ResultReader::bindColumns(qsizetype rowsPerBlock)
{
    const QList<ResultColumn>& columns = rows_.columns();
    cellOffsets_.resize(columns.size());
    qsizetype total = 0;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        cellOffsets_[i] = total;
        // Each column takes width × rowsPerBlock bytes in one run; with widths 8 and 11 and 100
        // rows a block, the offsets are 0 and 800 and the buffer needs 1900 bytes.
        total += columns.at(i).width * rowsPerBlock;
    }
    // The buffers only grow, so a later, smaller result reuses them as they are.
    if (buffers_.cells.size() < total)
        buffers_.cells.resize(total);
    if (buffers_.lengths.size() < columns.size() * rowsPerBlock)
        buffers_.lengths.resize(columns.size() * rowsPerBlock);
    for (qsizetype i = 0; i < columns.size(); ++i) {
        const ResultColumn& column = columns.at(i);
        // Column i is bound as i + 1 because ODBC numbers columns from 1; its lengths start at i ×
        // rowsPerBlock, the index takeBound reads row by row.
        SQLBindCol(statement_, SQLUSMALLINT(i + 1), column.cType, buffers_.cells.data() + cellOffsets_.at(i),
                   column.width, reinterpret_cast<SQLLEN*>(buffers_.lengths.data() + i * rowsPerBlock));
    }
}

bool ResultReader::fetch()
{
    const SQLRETURN result = SQLFetch(statement_);
    if (result == SQL_NO_DATA)
        return false;
    if (!SQL_SUCCEEDED(result))
        fail(QStringLiteral("The rows of the result could not be read."));
    return true;
}

void ResultReader::takeBound(qsizetype row, int column, qsizetype rowsPerBlock)
{
    const SQLLEN length = SQLLEN(buffers_.lengths.at(column * rowsPerBlock + row));
    if (length == SQL_NULL_DATA) {
        rows_.appendNull();
        return;
    }
    const ResultColumn& description = rows_.columns().at(column);
    const char* cell = buffers_.cells.constData() + cellOffsets_.at(column) + row * description.width;
    if (description.isNumber()) {
        appendNumber(description, cell);
        return;
    }
    // The driver keeps one byte of a text buffer for its terminator; with width 11, text of up to
    // 10 bytes is whole, while 11 or more, or an unknown total, was cut.
    const SQLLEN room = description.width - (description.isText() ? 1 : 0);
    if (length != SQL_NO_TOTAL && length <= room) {
        rows_.appendBytes(cell, length);
        return;
    }
    // Only the first row of a block can be read again with SQLGetData, so a cut value in any other
    // row cannot be recovered.
    if (row != 0)
        fail(QStringLiteral("The driver sent a value of column %1 longer than it described the column.")
                 .arg(column + 1));
    readWhole(column);
}

void ResultReader::readWhole(int column)
{
    if (rows_.columns().at(column).isNumber()) {
        readNumber(column);
        return;
    }
    bool isNull = false;
    const QByteArray bytes = readPieces(column, isNull);
    if (isNull)
        rows_.appendNull();
    else
        rows_.appendBytes(bytes.constData(), bytes.size());
}

// A number the driver cannot convert reads as NULL.
void ResultReader::readNumber(int column)
{
    const ResultColumn& description = rows_.columns().at(column);
    char cell[sizeof(SQLBIGINT)] = {};
    SQLLEN length = 0;
    const SQLRETURN result =
        SQLGetData(statement_, SQLUSMALLINT(column + 1), description.cType, cell, description.width, &length);
    if (!SQL_SUCCEEDED(result) || length == SQL_NULL_DATA) {
        rows_.appendNull();
        return;
    }
    appendNumber(description, cell);
}

void ResultReader::appendNumber(const ResultColumn& column, const char* cell)
{
    using Kind = ResultColumn::Kind;
    // Signed and Signed64 both go in as 64-bit; narrowing to int happens only when RowTable gives
    // the value out.
    if (column.kind == Kind::Real)
        rows_.appendReal(numberAt<SQLDOUBLE>(cell));
    else if (column.kind == Kind::Unsigned || column.kind == Kind::Unsigned64)
        rows_.appendUnsigned(unsignedAt(column, cell));
    else
        rows_.appendInteger(numberAt<SQLBIGINT>(cell));
}

// Text comes in the connection's character set (UTF-8) as the server sends
// it, so no count of characters is ever trusted. A piece that does not hold
// the rest reports the bytes left (or SQL_NO_TOTAL); a multi-byte character
// may be split between pieces, so the bytes are decoded only once whole.
QByteArray ResultReader::readPieces(int column, bool& isNull)
{
    const ResultColumn& description = rows_.columns().at(column);
    // Text pieces need one more byte for the terminator the driver writes; binary pieces do not.
    const SQLLEN terminator = description.isText() ? 1 : 0;
    QByteArray bytes;
    SQLLEN room = firstPieceBytes;
    for (;;) {
        const qsizetype start = bytes.size();
        // The terminator of one piece lands where the next piece starts, so it is overwritten
        // rather than kept.
        bytes.resize(start + room + terminator);
        SQLLEN length = 0;
        const SQLRETURN result = SQLGetData(statement_, SQLUSMALLINT(column + 1), description.cType,
                                            bytes.data() + start, room + terminator, &length);
        if (result == SQL_NO_DATA) {
            bytes.resize(start);
            break;
        }
        if (!SQL_SUCCEEDED(result))
            fail(QStringLiteral("The value of column %1 could not be read.").arg(column + 1));
        if (length == SQL_NULL_DATA) {
            isNull = true;
            return {};
        }
        // On truncation, length is what remained before this call: for a 10000-byte text the first
        // call keeps 4096 bytes and asks for 5904 more, and the second returns them whole, giving
        // 10000 bytes.
        const bool more = result == SQL_SUCCESS_WITH_INFO && (length == SQL_NO_TOTAL || length > room);
        bytes.resize(start + (more ? room : length));
        if (!more)
            break;
        // With no total known, each next piece doubles in size until the value ends.
        room = length == SQL_NO_TOTAL ? room * 2 : length - room;
    }
    return bytes;
}

// The SQLSTATE goes with the failure: a connection lost while reading must be
// known as lost.
void ResultReader::fail(const QString& fallback) const
{
    // The statement's diagnostic record, when there is one, is thrown in place of the fallback
    // text, which otherwise goes out with number -1.
    if (std::optional<Failure> failure = odbcDiagnostic(SQL_HANDLE_STMT, statement_))
        throw *failure;
    throw Failure(-1, fallback);
}

} // namespace Tasquel
