#include "errortrace/Procedure.h"
#include "errortrace/TraceOwner.h"
#include "schema/ByRef.h"
#include "schema/ColumnDefaults.h"
#include "schema/FieldRow.h"
#include "schema/TableReference.h"
#include "tasquel/nkMySQL.h"

namespace Tasquel {

namespace {

// Both forms of ADOExisteCampo; `sTipo` is null for the one without it. The
// result stays empty (neither true nor false) when the user aborts.
// Only a column that has a default needs the server's word on it, so the
// check asks for that one column, and only then.
QVariant existeCampo(_nkMySQL& nk, Connection& cnnTMP, QString& sTabla, QString& sCampo, QString* sTipo)
{
    Procedure p(TraceOwner::nkMySQLClass(), QStringLiteral("ADOExisteCampo"), {sTabla});
    QVariant result;
    return p.run(result, [&] {
        const TableReference table(sTabla);
        QString sql;
        p.step(0, [&] { sql = QStringLiteral("SHOW FIELDS FROM ") + table.quoted(); });
        Recordset rs;
        p.step(0, [&] { nk.Abrir(rs, sql, byRef(false), byRef(true), cnnTMP); });
        p.step(0, [&] {
            QVariant name = sCampo;
            rs.Find(QStringLiteral("FIELD = ") + nk.Texto(name), 0, Recordset::adSearchForward);
        });
        if (sTipo && p.test(0, [&] { return !rs.Eof(); })) {
            const FieldRow row(rs);
            p.step(0, [&] { *sTipo = row.type().toUpper(); });
            p.step(0, [&] { *sTipo += u' ' + row.nullPart(); });
            p.step(0, [&] {
                if (row.hasDefault()) {
                    const ColumnDefaults defaults = ColumnDefaults::read(nk, cnnTMP, table, row.name());
                    *sTipo += QStringLiteral(" DEFAULT ") + row.defaultLiteral(nk, defaults);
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

} // namespace

QVariant nkMySQL::ADOExisteCampo(Connection& cnnTMP, QString& sTabla, QString& sCampo, QString& sTipo)
{
    return existeCampo(self(), cnnTMP, sTabla, sCampo, &sTipo);
}

QVariant nkMySQL::ADOExisteCampo(Connection& cnnTMP, QString& sTabla, QString& sCampo)
{
    return existeCampo(self(), cnnTMP, sTabla, sCampo, nullptr);
}

} // namespace Tasquel
