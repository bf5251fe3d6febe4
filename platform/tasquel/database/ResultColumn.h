#pragma once

#include <QMetaType>
#include <QString>

namespace Tasquel {

// One column of a result as the driver describes it, and how its cells are
// fetched and kept. The value types are those callers have always been given:
// small integers as int or uint, BIGINT as 64-bit, DECIMAL and DOUBLE as
// double, FLOAT as its text, dates and times as QDate, QTime and QDateTime,
// binary columns as bytes, everything else as text; a NULL reads as a null of
// `nullType`, which for SMALLINT and YEAR is the 16-bit type.
class ResultColumn {
public:
    // How a cell is kept: numbers as numbers, the rest as the bytes the
    // driver sends (text in the connection's character set, UTF-8; dates and
    // times in ODBC's text forms, read when asked for).
    enum class Kind { Text, Bytes, Signed, Unsigned, Signed64, Unsigned64, Real, Date, Time, DateTime };

    // The column at `index` (from 0) of the result on `statement`.
    static ResultColumn describe(void* statement, int index);

    QString name;
    Kind kind = Kind::Text;
    QMetaType nullType;
    // The C type the cells are fetched as.
    short cType = 0;
    // Bytes a cell takes in a bound buffer, with the terminator for text.
    qsizetype width = 0;
    // Whether, by the driver's description, every value fits `width`; a
    // value that still does not is read again whole.
    bool fitsBuffer = true;

    bool isNumber() const { return kind >= Kind::Signed && kind <= Kind::Real; }
    // Text and dates come with a terminator the driver adds.
    bool isText() const { return !isNumber() && kind != Kind::Bytes; }
};

} // namespace Tasquel
