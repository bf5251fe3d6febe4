/*
 * Formats a table as a CREATE TABLE statement, with one indented definition per line, and finds a
 * column by its exact name.
 */
#include "Table.h"

namespace Tasquel::Bench {

QString Table::createStatement() const
{
    QStringList lines;
    for (const Column& column : columns)
        lines.append(QStringLiteral("  ") + column.definition());
    // The primary key is always the first column, so a table needs at least one column.
    lines.append(QStringLiteral("  PRIMARY KEY (") + columns.first().name + u')');
    for (const Index& index : indexes)
        lines.append(QStringLiteral("  ") + index.definition());
    return QStringLiteral("CREATE TABLE ") + name + QStringLiteral(" (\n") + lines.join(QStringLiteral(",\n"))
           + QStringLiteral("\n) ENGINE=MyISAM");
}

// The pointer points into columns and stays valid only while the list is unchanged; nullptr means
// no column has that exact, case-sensitive name.
const Column* Table::findColumn(const QString& columnName) const
{
    for (const Column& column : columns) {
        if (column.name == columnName)
            return &column;
    }
    return nullptr;
}

} // namespace Tasquel::Bench
