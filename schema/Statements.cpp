/*
 * nkMySQL's statement helpers: running a statement, opening a recordset, checking that a table
 * exists and reading a file into text. Each body runs inside a Procedure whose numbered steps
 * carry the traced work, while test returns its lambda's boolean to choose a branch. In Abrir and
 * ExisteTabla, text bound for a web connection goes as written; other text goes through
 * CONVERTIRSQL first.
 */
#include "errortrace/Procedure.h"
#include "errortrace/TraceOwner.h"
#include "tasquel/Failure.h"
#include "tasquel/MessageBoxService.h"
#include "tasquel/TextFileReader.h"
#include "schema/ByRef.h"
#include "schema/CaseConversion.h"
#include "schema/SqlText.h"
#include "schema/WebConnection.h"
#include "tasquel/nkMySQL.h"

#include <optional>

namespace Tasquel {

// The statement is always converted, whatever the connection.
void nkMySQL::CNNEXECUTE(Connection& Conexion, QString& sSQL, int& lReg, int& lAsync)
{
    Procedure p(TraceOwner::nkMySQLClass(), QStringLiteral("CNNEXECUTE"), {QVariant::fromValue(Conexion), sSQL});
    p.run([&] {
        p.step(0, [&] {
            // The rows of a statement that returns any are dropped unread.
            Conexion.Execute(self().CONVERTIRSQL(sSQL), lReg, lAsync);
        });
    });
}

void nkMySQL::Abrir(Recordset& ado, QString& sSQL, bool& bEscritura, bool& bUser, Connection& cnnTMP)
{
    Procedure p(TraceOwner::nkMySQLClass(), QStringLiteral("Abrir"),
                {QStringLiteral("ado"), sSQL, bEscritura, bUser, QVariant::fromValue(cnnTMP)});
    p.setComment([&] { return sSQL; });
    p.run([&] {
        p.step(11100, [&] { ado = Recordset::create(); });
        // With bUser set, the recordset gets a client-side cursor before it is opened.
        if (p.test(11200, [&] { return bUser; }))
            p.step(11300, [&] { ado.setCursorLocation(Recordset::adUseClient); });
        // Writable opens use a dynamic cursor with optimistic locking, and the others a static
        // cursor with a read-only lock.
        if (p.test(11500, [&] { return bEscritura; })) {
            // With no temporary connection, the recordset opens on a default-constructed
            // Connection and the text is always converted.
            if (p.test(11600, [&] { return cnnTMP.isNothing(); })) {
                p.step(11700, [&] {
                    ado.Open(self().CONVERTIRSQL(sSQL), Connection(), Recordset::adOpenDynamic,
                             Recordset::adLockOptimistic);
                });
            } else if (p.test(11900, [&] { return !isWebConnection(cnnTMP); })) {
                p.step(12000, [&] {
                    ado.Open(self().CONVERTIRSQL(sSQL), cnnTMP, Recordset::adOpenDynamic,
                             Recordset::adLockOptimistic);
                });
            } else {
                // A web connection gets the statement unconverted.
                p.step(12200,
                       [&] { ado.Open(sSQL, cnnTMP, Recordset::adOpenDynamic, Recordset::adLockOptimistic); });
            }
        } else if (p.test(12900, [&] { return !isWebConnection(cnnTMP); })) {
            p.step(13000, [&] {
                ado.Open(self().CONVERTIRSQL(sSQL), cnnTMP, Recordset::adOpenStatic, Recordset::adLockReadOnly);
            });
        } else {
            p.step(13200, [&] { ado.Open(sSQL, cnnTMP, Recordset::adOpenStatic, Recordset::adLockReadOnly); });
        }
    });
}

// The result is true only when a row of SHOW TABLES for the database matches sTabla, ignoring
// case; otherwise result keeps its initial false.
bool nkMySQL::ExisteTabla(Connection& cnn, QString sTabla)
{
    Procedure p(TraceOwner::nkMySQLClass(), QStringLiteral("ExisteTabla"), {QVariant::fromValue(cnn), sTabla});
    QString database;
    p.setComment([&] { return database; });
    bool result = false;
    return p.run(result, [&] {
        Recordset rs;
        p.step(10100, [&] { rs = Recordset::create(); });
        // A name without a point is looked up in the connection string's DATABASE. A name with one
        // is split at its first point, so "shop.items" gives database "shop" and table "items".
        if (p.test(10110, [&] { return !sTabla.contains(u'.'); })) {
            p.step(10200, [&] { database = self().GetODBC(byRef(QStringLiteral("DATABASE")),
                                                           byRef(cnn.ConnectionString())); });
            if (p.test(10210, [&] { return database.isEmpty(); })) {
                p.step(10220, [&] {
                    MessageBoxService::current().show(QStringLiteral("Base no se encontró en la tabla (") + sTabla
                                                          + u')',
                                                      MessageBoxService::OkOnly, QString());
                });
                // Returns before any query runs, so the result stays false.
                return;
            }
        } else {
            p.step(10260, [&] { database = sTabla.left(sTabla.indexOf(u'.')); });
            p.step(10270, [&] { sTabla = sTabla.mid(sTabla.indexOf(u'.') + 1); });
        }
        QString query;
        if (p.test(10290, [&] {
                // The query is built inside the test so that both branches share it, with the
                // database in backquotes.
                query = QStringLiteral("SHOW TABLES FROM ") + SqlText::quotedIdentifier(database);
                return !isWebConnection(cnn);
            })) {
            p.step(10300, [&] {
                rs.Open(self().CONVERTIRSQL(query), cnn, Recordset::adOpenStatic, Recordset::adLockOptimistic);
            });
        } else {
            p.step(10320, [&] { rs.Open(query, cnn, Recordset::adOpenStatic, Recordset::adLockOptimistic); });
        }
        // The wanted name does not change while the rows are compared.
        std::optional<QString> wanted;
        // Walks the rows until one matches, then breaks. Afterwards rs.Eof tells whether a match
        // stopped the loop.
        while (p.test(10400, [&] { return !rs.Eof(); })) {
            if (p.test(10500, [&] {
                    if (!wanted)
                        wanted = sTabla.toUpper();
                    return CaseConversion::upperCaseIs(rs.Fields(0).Value().toString(), *wanted);
                }))
                break;
            p.step(10800, [&] { rs.MoveNext(); });
        }
        if (p.test(11000, [&] { return rs.Eof(); }))
            p.step(11100, [&] { result = false; });
        else
            p.step(11300, [&] { result = true; });
    });
}

// A read that throws Failure is reported in a message box instead of passing the error on, and the
// caller then gets an empty text.
QString nkMySQL::NKFile2String(QString& sFile)
{
    QString content;
    try {
        content = TextFileReader::readAll(sFile);
    } catch (const Failure& failure) {
        MessageBoxService::current().show(failure.description(), MessageBoxService::OkOnly,
                                          QStringLiteral("NKFile2String"));
    }
    return content;
}

} // namespace Tasquel
