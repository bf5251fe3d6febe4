#include "errortrace/Procedure.h"
#include "schema/ByRef.h"
#include "schema/ColumnDefaults.h"
#include "schema/FieldRow.h"
#include "schema/TableReference.h"
#include "tasquel/nkMySQL.h"

namespace Tasquel {

QVariant nkMySQL::ADOExisteCampo(Connection& cnnTMP, QString& sTabla, QString& sCampo, QString& sTipo)
{
    return existeCampo(cnnTMP, sTabla, sCampo, &sTipo);
}

QVariant nkMySQL::ADOExisteCampo(Connection& cnnTMP, QString& sTabla, QString& sCampo)
{
    return existeCampo(cnnTMP, sTabla, sCampo, nullptr);
}

// The result stays empty (neither true nor false) when the user aborts.
QVariant nkMySQL::existeCampo(Connection& cnnTMP, QString& sTabla, QString& sCampo, QString* sTipo)
{
    Procedure p(QStringLiteral("nkMySQL"), QStringLiteral("ADOExisteCampo"), {sTabla});
    QVariant result;
    return p.run(result, [&] {
        const TableReference table(sTabla);
        QString sql;
        p.step(0, [&] { sql = QStringLiteral("SHOW FIELDS FROM ") + table.quoted(); });
        Recordset rs;
        p.step(0, [&] { self().Abrir(rs, sql, byRef(false), byRef(true), cnnTMP); });
        p.step(0, [&] {
            QVariant name = sCampo;
            rs.Find(QStringLiteral("FIELD = ") + self().Texto(name), 0, Recordset::adSearchForward);
        });
        if (sTipo && p.test(0, [&] { return !rs.Eof(); })) {
            const FieldRow row(rs);
            p.step(0, [&] { *sTipo = row.type().toUpper(); });
            p.step(0, [&] { *sTipo += u' ' + row.nullPart(); });
            p.step(0, [&] {
                if (row.hasDefault()) {
                    const ColumnDefaults defaults = defaultsOf(cnnTMP, table, row.name());
                    *sTipo += QStringLiteral(" DEFAULT ") + row.defaultLiteral(self(), defaults);
                }
            });
            p.step(0, [&] {
                if (!row.extra().isEmpty())
                    *sTipo += u' ' + row.extra().toUpper();
            });
        }
        p.step(0, [&] { result = !rs.Eof(); });
    });
}

// Only a column that has a default needs the server's word on it, so the
// check asks for that one column, and only then; without a column, every
// column of the table.
ColumnDefaults nkMySQL::defaultsOf(Connection& cnn, const TableReference& table, const QString& column)
{
    Recordset rs;
    const QString query = ColumnDefaults::query(self(), table, column, !isWebConnection(cnn));
    self().Abrir(rs, byRef(QString(query)), byRef(false), byRef(false), cnn);
    return ColumnDefaults(rs);
}

} // namespace Tasquel
