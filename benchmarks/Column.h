#pragma once

#include <QString>
#include <QStringList>

namespace Tasquel::Bench {

// One column of a generated table, kept in parts so that a changed version
// of the table can alter a single part of it.
class Column {
public:
    enum class Kind { Int, BigInt, Varchar, Char, Decimal, Date, DateTime, Text, Enum };

    QString name;
    Kind kind = Kind::Int;
    // Characters of VARCHAR and CHAR, digits of DECIMAL.
    int length = 0;
    // Decimals of DECIMAL.
    int scale = 0;
    QStringList enumValues;
    bool nullable = false;
    // As written after DEFAULT, quotes included; empty for no default.
    QString defaultSql;
    bool autoIncrement = false;

    QString typeSql() const;
    // "name TYPE NOT NULL DEFAULT ..." as a line of CREATE TABLE shows it.
    QString definition() const;

    bool isTextual() const { return kind == Kind::Varchar || kind == Kind::Char || kind == Kind::Text; }
    // Whether an index may hold the column whole: TEXT needs a prefix length.
    bool isIndexable() const { return kind != Kind::Text; }
    // Whether adding the column to an index keeps the key far below the
    // server's key length limit, whatever else the index holds.
    bool isNarrow() const { return !isTextual(); }
};

} // namespace Tasquel::Bench
