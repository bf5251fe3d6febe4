/*
 * Derives the changed version of a generated table by applying four edits to its own copy and
 * returning it, each edit drawing from one seeded random stream. columnsWhere collects pointers
 * into the table's column list, and widenColumn, changeDefault and changeIndex act through them.
 * addColumn is the one edit that inserts into that list, and it runs after the others.
 */
#include "TableChanger.h"

namespace Tasquel::Bench {

namespace {

using Kind = Column::Kind;

// Builds the column every changed table gains, named agregado. Variants 0, 1 and 2 give INT,
// VARCHAR(40) and DECIMAL(12,2), each with a default; any other value gives a nullable DATE with
// no default.
Column addedColumn(int variant)
{
    Column column;
    column.name = QStringLiteral("agregado");
    switch (variant) {
    case 0:
        column.kind = Kind::Int;
        column.defaultSql = QStringLiteral("'0'");
        break;
    case 1:
        column.kind = Kind::Varchar;
        column.length = 40;
        column.defaultSql = QStringLiteral("'sin revisar, nuevo'");
        break;
    case 2:
        column.kind = Kind::Decimal;
        column.length = 12;
        column.scale = 2;
        column.defaultSql = QStringLiteral("'0.00'");
        break;
    default:
        column.kind = Kind::Date;
        column.nullable = true;
        break;
    }
    return column;
}

bool isVarchar(const Column& column)
{
    return column.kind == Kind::Varchar;
}

bool isIntWithDefault(const Column& column)
{
    // Leaves out the AUTO_INCREMENT id and INTs without a default; the generator gives each other
    // INT a default of one quoted digit.
    return column.kind == Kind::Int && !column.autoIncrement && !column.defaultSql.isEmpty();
}

} // namespace

TableChanger::TableChanger(quint32 seed) : random_(seed)
{
}

// The edits draw from the random stream in this order, so reordering them changes what every later
// table receives for the same seed.
Table TableChanger::changed(Table table)
{
    widenColumn(table);
    changeDefault(table);
    changeIndex(table);
    addColumn(table);
    return table;
}

QList<Column*> TableChanger::columnsWhere(Table& table, bool (*wanted)(const Column&))
{
    QList<Column*> found;
    // Iterates by reference so the collected pointers address the table's own columns, not copies.
    for (Column& column : table.columns) {
        if (wanted(column))
            found.append(&column);
    }
    return found;
}

void TableChanger::widenColumn(Table& table)
{
    // Relies on the generator's guaranteed VARCHAR. Example: VARCHAR(40) becomes VARCHAR(60).
    random_.pick(columnsWhere(table, isVarchar))->length += 20;
}

// The default goes from '<digit>' to the next digit.
void TableChanger::changeDefault(Table& table)
{
    Column* column = random_.pick(columnsWhere(table, isIntWithDefault));
    // Reads the one character after the opening quote: '7' gives 7 and is written back as '8'; '9'
    // wraps to '0'.
    const int value = column->defaultSql.mid(1, 1).toInt();
    column->defaultSql = QStringLiteral("'%1'").arg((value + 1) % 10);
}

void TableChanger::changeIndex(Table& table)
{
    Index& index = table.indexes.first();
    // chance(50) is drawn only for a plain index, since && stops at a false first test.
    if (index.kind == Index::Kind::Plain && random_.chance(50)) {
        index.kind = Index::Kind::Unique;
        return;
    }
    // Only narrow columns are added, so the key stays within the length limit.
    QList<Column*> candidates = columnsWhere(table, [](const Column& c) { return c.isNarrow(); });
    // Drops columns already in the index so no name appears twice in its key.
    candidates.removeIf([&](const Column* c) { return index.columns.contains(c->name); });
    index.columns.append(random_.pick(candidates)->name);
}

void TableChanger::addColumn(Table& table)
{
    // Positions start at 1 so the id stays first. With 5 columns the position is 1 to 5, and 5
    // appends after the last.
    const qsizetype position = random_.between(1, int(table.columns.size()));
    table.columns.insert(position, addedColumn(random_.between(0, 3)));
}

} // namespace Tasquel::Bench
