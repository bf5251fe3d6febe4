#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariant>

class QSqlField;
class QSqlQuery;

namespace Tasquel {

// Reads the cells of a result's current row straight from its ODBC statement,
// in place of Qt's driver, which reads text as wide characters and cuts it
// where the driver's length for them falls short (the connector counts too
// few bytes for text with several multi-byte characters). Text is read as
// the UTF-8 bytes the server sends, in chunks until the last, so it comes
// back whole at any length; other values keep the types Qt's driver gives.
//
// Once a reader has read a row, Qt must not read that row's cells: an ODBC
// cell can be read only once, in column order.
class OdbcRowReader {
public:
    // `query` is an executed statement with a result, before its first row.
    explicit OdbcRowReader(const QSqlQuery& query);

    // The cells of the row `query` stands on; NULL as a null of the column's type.
    QVariantList read() const;

    // The connection string with the character set the reader decodes fixed,
    // overriding any other the string or its data source names.
    static QString withUtf8Results(const QString& driverConnectionString);

private:
    enum class Kind { Text, Bytes, Signed, Unsigned, Signed64, Unsigned64, Real, Date, Time, DateTime };
    struct Column {
        Kind kind;
        QMetaType type;
    };

    QVariant readCell(int index) const;
    QVariant readPieces(int index, const Column& column) const;
    template <typename Value>
    bool readFixed(int index, short cType, Value& value) const;
    Column describe(const QSqlField& field, int index) const;
    [[noreturn]] void fail(int index) const;

    void* statement_ = nullptr;
    QList<Column> columns_;
};

} // namespace Tasquel
