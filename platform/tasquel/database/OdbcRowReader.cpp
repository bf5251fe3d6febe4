#include "platform/tasquel/database/OdbcRowReader.h"

#include "platform/tasquel/database/SqlErrorFailure.h"
#include "tasquel/Failure.h"

#include <QDateTime>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>

#include <sql.h>
#include <sqlext.h>

namespace Tasquel {

namespace {

// Most text fits at once; a longer value is read on in one more piece of
// exactly the size the driver reports as left.
constexpr SQLLEN firstPieceBytes = 4096;

SQLHSTMT statementOf(const QSqlQuery& query)
{
    const QVariant handle = query.result() ? query.result()->handle() : QVariant();
    if (!handle.isValid() || handle.metaType() != QMetaType::fromType<void*>())
        throw Failure(Failure::InternalError, QStringLiteral("The result has no ODBC statement to read its rows from."));
    return *static_cast<SQLHSTMT const*>(handle.constData());
}

bool isUnsigned(SQLHSTMT statement, int index)
{
    SQLLEN flag = SQL_FALSE;
    SQLColAttribute(statement, SQLUSMALLINT(index + 1), SQL_DESC_UNSIGNED, nullptr, 0, nullptr, &flag);
    return flag != SQL_FALSE;
}

} // namespace

OdbcRowReader::OdbcRowReader(const QSqlQuery& query)
    : statement_(statementOf(query))
{
    const QSqlRecord record = query.record();
    columns_.reserve(record.count());
    for (int i = 0; i < record.count(); ++i)
        columns_.append(describe(record.field(i), i));
}

QString OdbcRowReader::withUtf8Results(const QString& driverConnectionString)
{
    // The driver takes the last of repeated keys.
    QString text = driverConnectionString;
    if (!text.isEmpty() && !text.endsWith(u';'))
        text += u';';
    return text + QStringLiteral("CHARSET=utf8mb4");
}

// The kinds follow the types Qt's driver gives each column, so callers see
// the same values; a signed TINYINT, which Qt's driver takes as unsigned and
// so turns -1 into 4294967295, is read as signed.
OdbcRowReader::Column OdbcRowReader::describe(const QSqlField& field, int index) const
{
    const QMetaType type = field.metaType();
    switch (type.id()) {
    case QMetaType::QByteArray:
        return {Kind::Bytes, type};
    case QMetaType::Short:
    case QMetaType::Int:
        return {Kind::Signed, type};
    case QMetaType::UShort:
    case QMetaType::UInt:
        if (!isUnsigned(statement_, index))
            return {Kind::Signed, QMetaType::fromType<int>()};
        return {Kind::Unsigned, type};
    case QMetaType::LongLong:
        return {Kind::Signed64, type};
    case QMetaType::ULongLong:
        return {Kind::Unsigned64, type};
    case QMetaType::Double:
        return {Kind::Real, type};
    case QMetaType::QDate:
        return {Kind::Date, type};
    case QMetaType::QTime:
        return {Kind::Time, type};
    case QMetaType::QDateTime:
        return {Kind::DateTime, type};
    default:
        // Text, and whatever Qt's driver would read as text (FLOAT among them).
        return {Kind::Text, type.isValid() ? type : QMetaType::fromType<std::nullptr_t>()};
    }
}

QVariantList OdbcRowReader::read() const
{
    QVariantList row;
    row.reserve(columns_.size());
    for (int i = 0; i < columns_.size(); ++i)
        row.append(readCell(i));
    return row;
}

// A value the driver cannot convert to the column's type reads as NULL, as it
// does through Qt's driver (a TIME beyond 24 hours, for one).
QVariant OdbcRowReader::readCell(int index) const
{
    const Column& column = columns_.at(index);
    switch (column.kind) {
    case Kind::Text:
    case Kind::Bytes:
        return readPieces(index, column);
    case Kind::Signed:
        if (SQLINTEGER value = 0; readFixed(index, SQL_C_SLONG, value))
            return int(value);
        break;
    case Kind::Unsigned:
        if (SQLUINTEGER value = 0; readFixed(index, SQL_C_ULONG, value))
            return uint(value);
        break;
    case Kind::Signed64:
        if (SQLBIGINT value = 0; readFixed(index, SQL_C_SBIGINT, value))
            return qint64(value);
        break;
    case Kind::Unsigned64:
        if (SQLUBIGINT value = 0; readFixed(index, SQL_C_UBIGINT, value))
            return quint64(value);
        break;
    case Kind::Real:
        if (SQLDOUBLE value = 0; readFixed(index, SQL_C_DOUBLE, value))
            return double(value);
        break;
    case Kind::Date:
        if (DATE_STRUCT value{}; readFixed(index, SQL_C_DATE, value))
            return QDate(value.year, value.month, value.day);
        break;
    case Kind::Time:
        if (TIME_STRUCT value{}; readFixed(index, SQL_C_TIME, value))
            return QTime(value.hour, value.minute, value.second);
        break;
    case Kind::DateTime:
        if (TIMESTAMP_STRUCT value{}; readFixed(index, SQL_C_TIMESTAMP, value))
            return QDateTime(QDate(value.year, value.month, value.day),
                             QTime(value.hour, value.minute, value.second, int(value.fraction / 1000000)));
        break;
    }
    return QVariant(column.type);
}

template <typename Value>
bool OdbcRowReader::readFixed(int index, short cType, Value& value) const
{
    SQLLEN length = 0;
    const SQLRETURN r = SQLGetData(statement_, SQLUSMALLINT(index + 1), cType, &value, sizeof(Value), &length);
    return SQL_SUCCEEDED(r) && length != SQL_NULL_DATA;
}

// Text comes as SQL_C_CHAR, the connection's character set (UTF-8) as the
// server sends it, so no count of wide characters is ever trusted. A piece
// that does not hold the rest reports the bytes left (or SQL_NO_TOTAL); a
// multi-byte character may be split between pieces, so the bytes are decoded
// only once whole.
QVariant OdbcRowReader::readPieces(int index, const Column& column) const
{
    const bool text = column.kind == Kind::Text;
    const SQLSMALLINT cType = text ? SQL_C_CHAR : SQL_C_BINARY;
    const SQLLEN terminator = text ? 1 : 0;
    QByteArray bytes;
    SQLLEN room = firstPieceBytes;
    for (;;) {
        const qsizetype start = bytes.size();
        bytes.resize(start + room + terminator);
        SQLLEN length = 0;
        const SQLRETURN r = SQLGetData(statement_, SQLUSMALLINT(index + 1), cType, bytes.data() + start,
                                       room + terminator, &length);
        if (r == SQL_NO_DATA) {
            bytes.resize(start);
            break;
        }
        if (!SQL_SUCCEEDED(r))
            fail(index);
        if (length == SQL_NULL_DATA)
            return QVariant(column.type);
        const bool more = r == SQL_SUCCESS_WITH_INFO && (length == SQL_NO_TOTAL || length > room);
        bytes.resize(start + (more ? room : length));
        if (!more)
            break;
        room = length == SQL_NO_TOTAL ? room * 2 : length - room;
    }
    if (!text)
        return bytes;
    return QString::fromUtf8(bytes);
}

void OdbcRowReader::fail(int index) const
{
    // The SQLSTATE goes with it: a connection lost while reading must be
    // known as lost.
    if (std::optional<Failure> failure = odbcDiagnostic(SQL_HANDLE_STMT, statement_))
        throw *failure;
    throw Failure(-1, QStringLiteral("The value of column %1 could not be read.").arg(index + 1));
}

} // namespace Tasquel
