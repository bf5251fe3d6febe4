/*
 * Keeps result cells in one vector in row-major order, each a union holding a number or the offset
 * of its bytes in one shared byte string. A cell becomes a QVariant, chosen by its column's Kind,
 * only in value. A size of -1 marks NULL; otherwise the Kind decides whether the union or the
 * bytes are read.
 */
#include "platform/tasquel/database/RowTable.h"

#include "platform/tasquel/database/DateTimeText.h"

namespace Tasquel {

void RowTable::reset(QList<ResultColumn> columns)
{
    columns_ = std::move(columns);
    cells_.clear();
    bytes_.clear();
}

void RowTable::appendNull()
{
    Cell cell;
    cell.integer = 0;
    cell.size = -1;
    cells_.push_back(cell);
}

void RowTable::appendInteger(qint64 value)
{
    Cell cell;
    cell.integer = value;
    cell.size = 0;
    cells_.push_back(cell);
}

void RowTable::appendUnsigned(quint64 value)
{
    Cell cell;
    cell.unsignedInteger = value;
    cell.size = 0;
    cells_.push_back(cell);
}

void RowTable::appendReal(double value)
{
    Cell cell;
    cell.real = value;
    cell.size = 0;
    cells_.push_back(cell);
}

void RowTable::appendBytes(const char* data, qsizetype size)
{
    Cell cell;
    // An offset rather than a pointer, because bytes_ may reallocate as it grows.
    cell.offset = qint64(bytes_.size());
    cell.size = size;
    bytes_.append(data, size_t(size));
    cells_.push_back(cell);
}

QVariant RowTable::value(qsizetype row, int column) const
{
    const ResultColumn& description = columns_.at(column);
    // With three columns, row 2 column 1 is cell 7.
    const Cell& cell = cells_.at(size_t(row * columns_.size() + column));
    if (cell.size < 0)
        return QVariant(description.nullType);
    using Kind = ResultColumn::Kind;
    // Signed and Unsigned values were stored widened to 64 bits and are narrowed back here.
    switch (description.kind) {
    case Kind::Signed:
        return int(cell.integer);
    case Kind::Unsigned:
        return uint(cell.unsignedInteger);
    case Kind::Signed64:
        return qint64(cell.integer);
    case Kind::Unsigned64:
        return quint64(cell.unsignedInteger);
    case Kind::Real:
        return cell.real;
    // Text, Bytes and the date and time kinds are all read from the shared bytes.
    default:
        return textValue(description, cell);
    }
}

QVariant RowTable::textValue(const ResultColumn& column, const Cell& cell) const
{
    const char* data = bytes_.data() + cell.offset;
    const qsizetype size = qsizetype(cell.size);
    using Kind = ResultColumn::Kind;
    switch (column.kind) {
    case Kind::Bytes:
        return QByteArray(data, size);
    case Kind::Date:
        // Dates and times are parsed from the driver's text only now, on each read.
        return DateTimeText::date(data, size, column.nullType);
    case Kind::Time:
        return DateTimeText::time(data, size, column.nullType);
    case Kind::DateTime:
        return DateTimeText::dateTime(data, size, column.nullType);
    default:
        return QString::fromUtf8(data, size);
    }
}

} // namespace Tasquel
