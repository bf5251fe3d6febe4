#pragma once

#include "Column.h"
#include "Index.h"

#include <QList>
#include <QString>

namespace Tasquel::Bench {

// A generated table: its columns, the primary key on the first column, and
// its indexes.
class Table {
public:
    QString name;
    // The comment line written above the statement.
    QString comment;
    QList<Column> columns;
    QList<Index> indexes;

    // The CREATE TABLE statement over several lines, without the final ";".
    QString createStatement() const;

    const Column* findColumn(const QString& columnName) const;
};

} // namespace Tasquel::Bench
