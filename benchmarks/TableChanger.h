#pragma once

#include "SeededRandom.h"
#include "Table.h"

namespace Tasquel::Bench {

// Makes the next version of a table as a schema change would: one VARCHAR
// widened, one column added, one INT default changed, and the first index
// made unique or given another column. Relies on what TableGenerator
// guarantees of every table.
class TableChanger {
public:
    explicit TableChanger(quint32 seed);

    Table changed(Table table);

private:
    void widenColumn(Table& table);
    void addColumn(Table& table);
    void changeDefault(Table& table);
    void changeIndex(Table& table);
    QList<Column*> columnsWhere(Table& table, bool (*wanted)(const Column&));

    SeededRandom random_;
};

} // namespace Tasquel::Bench
