/*
 * nkMySQL::CrearTabla copies a table's structure from one connection to another. It reads the
 * source's columns with SHOW FIELDS and their defaults through ColumnDefaults, then builds a
 * CREATE TABLE IF NOT EXISTS one clause per column. It appends the keys read with SHOW KEYS and
 * runs the upper-cased statement on the destination. No rows are copied, and every step is traced
 * under number 0.
 */
#include "errortrace/Procedure.h"
#include "errortrace/TraceOwner.h"
#include "schema/ColumnDefaults.h"
#include "schema/FieldRow.h"
#include "schema/FieldText.h"
#include "schema/SqlText.h"
#include "schema/TableReference.h"
#include "tasquel/nkMySQL.h"

namespace Tasquel {

namespace {

// Returns a fresh recordset already opened on `sql`, static and read-only.
Recordset openStatic(const QString& sql, const Connection& connection)
{
    Recordset rs = Recordset::create();
    rs.Open(sql, connection, Recordset::adOpenStatic, Recordset::adLockReadOnly);
    return rs;
}

// A first column called ID gets no default, whatever the source says.
QString copyClause(_nkMySQL& nk, const Recordset& fields, bool first, const ColumnDefaults& defaults)
{
    const FieldRow row(fields);
    // Only the first column is checked, so an ID column further on keeps its default.
    const bool idColumn = first && row.name().toUpper() == QLatin1String("ID");
    return row.definition(nk, defaults, !idColumn);
}

} // namespace

void nkMySQL::CrearTabla(Connection& cnnOrigen, Connection& cnnDestino, QString& sOrigen, QString& sDestino)
{
    Procedure p(TraceOwner::nkMySQLClass(), QStringLiteral("CrearTabla"),
                {QVariant::fromValue(cnnOrigen), QVariant::fromValue(cnnDestino), sOrigen, sDestino});
    const TableReference source(sOrigen);
    p.run([&] {
        Recordset rs;
        // The source reference is quoted part by part, so the statement holds only names.
        p.step(0, [&] { rs = openStatic(QStringLiteral("SHOW FIELDS FROM ") + source.quoted(), cnnOrigen); });
        ColumnDefaults defaults;
        p.step(0, [&] {
            // The copy's SHOW statements go to the server as written.
            defaults = ColumnDefaults(openStatic(ColumnDefaults::query(self(), source, QString(), false), cnnOrigen));
        });
        QString columns;
        while (p.test(0, [&] { return !rs.Eof(); })) {
            // The first column opens the statement with the destination's quoted name, and each
            // later column adds a comma and its own clause.
            if (p.test(0, [&] { return columns.isEmpty(); })) {
                p.step(0, [&] {
                    columns = QStringLiteral("CREATE TABLE IF NOT EXISTS ") + TableReference(sDestino).quoted()
                              + QStringLiteral(" (") + copyClause(self(), rs, true, defaults);
                });
            } else {
                p.step(0, [&] { columns += u',' + copyClause(self(), rs, false, defaults); });
            }
            p.step(0, [&] { rs.MoveNext(); });
        }
        p.step(0, [&] { rs = openStatic(QStringLiteral("SHOW KEYS FROM ") + source.quoted(), cnnOrigen); });
        QString keys;
        while (p.test(0, [&] { return !rs.Eof(); })) {
            // SHOW KEYS gives one row per key column. A seq_in_index of 1 starts a key, and later
            // rows append their column to it. Rows PRIMARY/id(1), ix/a(1), ix/b(2) give ", PRIMARY
            // KEY (`id`), KEY `ix` (`a`,`b`".
            if (p.test(0, [&] { return rs.Fields(QStringLiteral("seq_in_index")).Value().toInt() == 1; })) {
                p.step(0, [&] {
                    const QString name = fieldText(rs, "KEY_NAME");
                    const QString column = SqlText::quotedIdentifier(fieldText(rs, "COLUMN_NAME"));
                    const QString key = SqlText::quotedIdentifier(name) + QStringLiteral(" (") + column;
                    if (keys.isEmpty() && name.toUpper() == QLatin1String("PRIMARY"))
                        keys = QStringLiteral(", PRIMARY KEY (") + column;
                    else if (keys.isEmpty())
                        keys = QStringLiteral(", KEY ") + key;
                    else
                        keys += QStringLiteral("), KEY ") + key;
                });
            } else {
                p.step(0, [&] { keys += u',' + SqlText::quotedIdentifier(fieldText(rs, "COLUMN_NAME")); });
            }
            p.step(0, [&] { rs.MoveNext(); });
        }
        QString statement;
        p.step(0, [&] {
            // ENGINE names the table type; the older TYPE keyword is refused.
            statement = keys.isEmpty() ? columns + u')' : columns + keys + QStringLiteral(")) ENGINE=MyISAM;");
        });
        // Literals and comments keep their case, but backquoted names are upper-cased as well.
        p.step(0, [&] { cnnDestino.Execute(SqlText::upperOutsideLiterals(statement)); });
    });
}

} // namespace Tasquel
