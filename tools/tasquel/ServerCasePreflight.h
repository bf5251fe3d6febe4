#pragma once

#include "tasquel/Connection.h"

#include <QStringList>

namespace Tasquel::Cli {

// Before update or create change anything: the library lower-cases the table
// names it sends, so on a server that compares table names by case
// (lower_case_table_names=0) a table whose name has capitals breaks the run
// half-way and leaves the scratch table behind. Such a run is refused whole.
class ServerCasePreflight {
public:
    // Throws CommandError naming the tables (of `scriptTables` and of the
    // database of `connection`) and the two ways out.
    static void require(const Connection& connection, const QStringList& scriptTables);

private:
    static QStringList databaseTables(const Connection& connection);
    static QStringList withCapitals(const QStringList& names);
};

} // namespace Tasquel::Cli
