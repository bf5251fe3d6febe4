/*
 * Describes one result column for block reading: asks the driver for its name, SQL type,
 * signedness and octet length, maps the type to the kind of value it yields and the type of its
 * nulls, then picks the C type and buffer width it is bound with. fitsBuffer and width feed the
 * connection's choice of rows per block, where a single column that does not fit brings reading
 * down to one row at a time.
 */
#include "platform/tasquel/database/ResultColumn.h"

#include <QByteArray>
#include <QDateTime>

#include <sql.h>
#include <sqlext.h>

namespace Tasquel {

namespace {

// Longer columns are still bound, at this width, one row at a time, and a
// longer value is read whole after its row is fetched.
constexpr SQLLEN widestBoundText = 4096;
// ODBC's text forms of a date, a time and a timestamp with fractions.
constexpr SQLLEN dateTextWidth = 64;

using Kind = ResultColumn::Kind;

// The kind a column reads as, and the type a NULL in it takes.
struct TypeChoice {
    Kind kind;
    QMetaType nullType;
};

TypeChoice integerChoice(bool isUnsigned, Kind signedKind, Kind unsignedKind, QMetaType signedType,
                         QMetaType unsignedType)
{
    return isUnsigned ? TypeChoice{unsignedKind, unsignedType} : TypeChoice{signedKind, signedType};
}

// BIT and TINYINT yield int or uint as INTEGER does; REAL is read as text while its nulls stay
// float; any type not listed reads as text.
TypeChoice choiceFor(SQLSMALLINT sqlType, bool isUnsigned)
{
    switch (sqlType) {
    case SQL_BIT:
    case SQL_TINYINT:
    case SQL_INTEGER:
        return integerChoice(isUnsigned, Kind::Signed, Kind::Unsigned, QMetaType::fromType<int>(),
                             QMetaType::fromType<uint>());
    case SQL_SMALLINT:
        return integerChoice(isUnsigned, Kind::Signed, Kind::Unsigned, QMetaType::fromType<short>(),
                             QMetaType::fromType<ushort>());
    case SQL_BIGINT:
        return integerChoice(isUnsigned, Kind::Signed64, Kind::Unsigned64, QMetaType::fromType<qint64>(),
                             QMetaType::fromType<quint64>());
    case SQL_DECIMAL:
    case SQL_NUMERIC:
    case SQL_FLOAT:
    case SQL_DOUBLE:
        return {Kind::Real, QMetaType::fromType<double>()};
    case SQL_REAL:
        return {Kind::Text, QMetaType::fromType<float>()};
    case SQL_BINARY:
    case SQL_VARBINARY:
    case SQL_LONGVARBINARY:
        return {Kind::Bytes, QMetaType::fromType<QByteArray>()};
    case SQL_DATE:
    case SQL_TYPE_DATE:
        return {Kind::Date, QMetaType::fromType<QDate>()};
    case SQL_TIME:
    case SQL_TYPE_TIME:
        return {Kind::Time, QMetaType::fromType<QTime>()};
    case SQL_TIMESTAMP:
    case SQL_TYPE_TIMESTAMP:
        return {Kind::DateTime, QMetaType::fromType<QDateTime>()};
    default:
        return {Kind::Text, QMetaType::fromType<QString>()};
    }
}

// A failed call leaves 0, so the column reads as signed and, for an octet length, as not fitting a
// buffer.
SQLLEN numericAttribute(SQLHSTMT statement, int index, SQLUSMALLINT field)
{
    SQLLEN value = 0;
    SQLColAttribute(statement, SQLUSMALLINT(index + 1), field, nullptr, 0, nullptr, &value);
    return value;
}

// The column's name and SQL type in one call; a name longer than the first
// guess is asked for again.
QString describeColumn(SQLHSTMT statement, int index, SQLSMALLINT& sqlType)
{
    QByteArray name(256, '\0');
    SQLSMALLINT length = 0;
    SQLULEN size = 0;
    SQLSMALLINT digits = 0;
    SQLSMALLINT nullable = 0;
    SQLDescribeCol(statement, SQLUSMALLINT(index + 1), reinterpret_cast<SQLCHAR*>(name.data()),
                   SQLSMALLINT(name.size()), &length, &sqlType, &size, &digits, &nullable);
    // The returned length leaves out the terminator, so a length at or above the buffer size means
    // the name was cut: a 300-byte name gives 300 against 256 and is asked for again in 301 bytes.
    if (length >= name.size()) {
        name.resize(length + 1);
        SQLDescribeCol(statement, SQLUSMALLINT(index + 1), reinterpret_cast<SQLCHAR*>(name.data()),
                       SQLSMALLINT(name.size()), &length, nullptr, nullptr, nullptr, nullptr);
    }
    // The clamp keeps the copy within the bytes the buffer holds before its terminator.
    return QString::fromUtf8(name.constData(), qMin<qsizetype>(length, name.size() - 1));
}

// Long types never fit a bound buffer, whatever octet length the driver reports.
bool isLongType(SQLSMALLINT sqlType)
{
    return sqlType == SQL_LONGVARCHAR || sqlType == SQL_WLONGVARCHAR || sqlType == SQL_LONGVARBINARY;
}

void chooseBuffer(ResultColumn& column, SQLSMALLINT sqlType, SQLLEN octets)
{
    // Every integer is bound as 64 bits whatever its SQL width, and dates and times are fetched as
    // text up to dateTextWidth bytes.
    switch (column.kind) {
    case Kind::Signed:
    case Kind::Signed64:
        column.cType = SQL_C_SBIGINT;
        column.width = sizeof(SQLBIGINT);
        return;
    case Kind::Unsigned:
    case Kind::Unsigned64:
        column.cType = SQL_C_UBIGINT;
        column.width = sizeof(SQLUBIGINT);
        return;
    case Kind::Real:
        column.cType = SQL_C_DOUBLE;
        column.width = sizeof(SQLDOUBLE);
        return;
    case Kind::Date:
    case Kind::Time:
    case Kind::DateTime:
        column.cType = SQL_C_CHAR;
        column.width = dateTextWidth;
        return;
    case Kind::Text:
    case Kind::Bytes:
        break;
    }
    const bool text = column.kind == Kind::Text;
    // FLOAT's text is not described by its octet length.
    const SQLLEN needed = sqlType == SQL_REAL ? dateTextWidth : octets;
    column.cType = text ? SQL_C_CHAR : SQL_C_BINARY;
    // An octet length of 0 means the driver gave none, so the column does not fit. A VARCHAR of
    // 100 octets fits with width 101; one of 10000 is bound at 4097 and its longer values are read
    // after the fetch; a BINARY of 16 gets width 16.
    column.fitsBuffer = !isLongType(sqlType) && needed > 0 && needed <= widestBoundText;
    column.width = (column.fitsBuffer ? needed : widestBoundText) + (text ? 1 : 0);
}

} // namespace

ResultColumn ResultColumn::describe(void* statement, int index)
{
    SQLSMALLINT sqlType = 0;
    ResultColumn column;
    column.name = describeColumn(statement, index, sqlType);
    const TypeChoice choice = choiceFor(sqlType, numericAttribute(statement, index, SQL_DESC_UNSIGNED) != SQL_FALSE);
    column.kind = choice.kind;
    column.nullType = choice.nullType;
    chooseBuffer(column, sqlType, numericAttribute(statement, index, SQL_DESC_OCTET_LENGTH));
    // Drivers fill only one byte for a bit, whatever the C type asked for.
    if (sqlType == SQL_BIT) {
        column.cType = SQL_C_BIT;
        column.width = sizeof(SQLCHAR);
    }
    return column;
}

} // namespace Tasquel
