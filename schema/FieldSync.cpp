#include "errortrace/Procedure.h"
#include "schema/ByRef.h"
#include "schema/ColumnList.h"
#include "schema/FieldRow.h"
#include "schema/nkMySQL.h"

QString nkMySQL::columnListItem(const Recordset& fields)
{
    const FieldRow row(fields);
    QString item = row.name() + u' ' + row.type() + u' ' + row.nullPart();
    if (!row.isAutoIncrement() && row.hasDefault())
        item += QStringLiteral(" DEFAULT ") + row.defaultLiteral(self());
    return item + u' ' + row.extra();
}

bool nkMySQL::SincronizarEstructuras(Connection& cnnFuente, Connection& cnnDestino, QString& sTablaFuente,
                                     QString& sTablaDestino)
{
    if (!self().ExisteTabla(cnnDestino, sTablaDestino)) {
        self().CrearTabla(cnnFuente, cnnDestino, sTablaFuente, sTablaDestino);
        return false;
    }
    Recordset rs;
    self().Abrir(rs, byRef(QString(QStringLiteral("SHOW FIELDS FROM ") + sTablaFuente)), byRef(false), byRef(false),
                 cnnFuente);
    QString list;
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString item = columnListItem(rs);
        list = list.isEmpty() ? item : list + u',' + item;
    }
    self().SincronizarCampos(cnnDestino, sTablaDestino, list);
    self().SincronizarIndices(cnnFuente, cnnDestino, sTablaFuente, sTablaDestino);
    return false;
}

void nkMySQL::SincronizarCampos(Connection& cnnTMP, QString& sTabla, QString& sCampos)
{
    Procedure p(QStringLiteral("nkMySQL"), QStringLiteral("ADOCrearCampo"), {sTabla});
    QString comma = QStringLiteral(",");
    QString space = QStringLiteral(" ");
    p.run([&] {
        QString clauses;
        QString previous;
        while (p.test(0, [&] { return !sCampos.isEmpty(); })) {
            QString item;
            p.step(0, [&] { item = self().GetToken(sCampos, comma, byRef(false)); });
            // A comma inside parentheses or quotes belongs to the item.
            p.step(0, [&] {
                while (ColumnList::isOpen(item) && !sCampos.isEmpty())
                    item += comma + self().GetToken(sCampos, comma, byRef(false));
            });
            QString name;
            p.step(0, [&] { name = self().GetToken(item, space, byRef(false)); });
            const QString& definition = item;
            QString current;
            QVariant exists;
            p.step(0, [&] { exists = self().ADOExisteCampo(cnnTMP, sTabla, name, current); });
            if (p.test(0, [&] { return !exists.toBool(); })) {
                p.step(0, [&] {
                    const QString add = QStringLiteral("ADD `") + name + QStringLiteral("` ") + definition;
                    if (!clauses.isEmpty())
                        clauses += u',' + add;
                    else if (previous.isEmpty())
                        clauses = add;
                    else
                        clauses = add + QStringLiteral(" AFTER `") + previous + u'`';
                });
            } else if (p.test(0, [&] {
                           return ColumnList::comparisonForm(current) != ColumnList::comparisonForm(definition);
                       })) {
                p.step(0, [&] {
                    const QString change =
                        QStringLiteral("CHANGE `") + name + QStringLiteral("` `") + name + QStringLiteral("` ")
                        + definition;
                    clauses = clauses.isEmpty() ? change : clauses + u',' + change;
                });
            }
            p.step(0, [&] { previous = name; });
        }
        if (p.test(0, [&] { return !clauses.isEmpty(); })) {
            p.step(0, [&] {
                QString statement = QStringLiteral("ALTER TABLE ") + sTabla + u' ' + clauses;
                self().CNNEXECUTE(cnnTMP, statement, byRef(0), byRef(0));
            });
        }
    });
}
