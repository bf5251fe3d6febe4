#pragma once

#include "SeededRandom.h"
#include "Table.h"

namespace Tasquel::Bench {

// Makes tables with a realistic mix of columns and indexes: an AUTO_INCREMENT
// id as primary key, 4 to 14 further columns of the common types with
// defaults (some holding commas or apostrophes), and 1 to 3 indexes. Every
// table holds at least one VARCHAR and one INT with a default, and its first
// index is never FULLTEXT, so that a changed version of it can widen, change
// a default and change an index.
class TableGenerator {
public:
    explicit TableGenerator(quint32 seed);

    // The next table; tables are numbered from 1 in the order they are made.
    Table next();

private:
    QList<Column::Kind> columnKinds();
    Column makeColumn(Column::Kind kind);
    void makeTextual(Column& column);
    void makeDecimal(Column& column);
    void makeDated(Column& column);
    void makeNumeric(Column& column);
    void makeEnum(Column& column);
    QString unusedName(const QString& base, const Table& table) const;

    void addIndexes(Table& table);
    Index makeIndex(const Table& table, bool first);
    QStringList indexColumns(const Table& table, int count);

    SeededRandom random_;
    int made_ = 0;
};

} // namespace Tasquel::Bench
