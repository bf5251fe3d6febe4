/*
 * Checks, before a structure change, whether the server compares table names by case. If it does,
 * any table with capitals, whether in the script or already in the current database, ends the run
 * at once: one message lists both groups and the two remedies. Nothing is sent before this check
 * passes.
 */
#include "ServerCasePreflight.h"

#include "CommandError.h"

#include "tasquel/Field.h"
#include "tasquel/Recordset.h"

namespace Tasquel::Cli {

void ServerCasePreflight::require(const Connection& connection, const QStringList& scriptTables)
{
    Recordset setting = Connection(connection).Execute(QStringLiteral("SELECT @@lower_case_table_names"));
    // No row, or any nonzero setting, means names are not compared by case, so there is nothing to
    // check.
    if (setting.Eof() || setting.Fields(0).Value().toInt() != 0)
        return;
    const QStringList inScript = withCapitals(scriptTables);
    const QStringList inDatabase = withCapitals(databaseTables(connection));
    // Capitals in neither list let the run go on.
    if (inScript.isEmpty() && inDatabase.isEmpty())
        return;
    QStringList lines{QStringLiteral("the server compares table names by case (lower_case_table_names=0), and "
                                     "table names are sent in lower case; nothing was changed. Tables with "
                                     "capitals:")};
    if (!inScript.isEmpty())
        lines += QStringLiteral("  in the script: ") + inScript.join(QStringLiteral(", "));
    if (!inDatabase.isEmpty())
        lines += QStringLiteral("  in the database: ") + inDatabase.join(QStringLiteral(", "));
    lines += QStringLiteral("Either set lower_case_table_names=1 on the server (in its configuration, before "
                            "its data folder is made), or give the tables lower-case names.");
    throw CommandError(lines.join(u'\n'));
}

// Only tables of the connection's current database are listed. With no database selected,
// DATABASE() is NULL, no row matches, and the list is empty.
QStringList ServerCasePreflight::databaseTables(const Connection& connection)
{
    QStringList names;
    Recordset rs = Connection(connection).Execute(
        QStringLiteral("SELECT TABLE_NAME FROM information_schema.TABLES WHERE TABLE_SCHEMA = DATABASE()"));
    for (; !rs.Eof(); rs.MoveNext())
        names += rs.Fields(0).Value().toString();
    return names;
}

// A name counts when lower-casing changes it, and each such name is kept once, in first-seen
// order: ["Ventas","x","Ventas"] gives ["Ventas"].
QStringList ServerCasePreflight::withCapitals(const QStringList& names)
{
    QStringList found;
    for (const QString& name : names) {
        if (name != name.toLower() && !found.contains(name))
            found += name;
    }
    return found;
}

} // namespace Tasquel::Cli
