#include "errortrace/Procedure.h"
#include "errortrace/TraceOwner.h"
#include "tasquel/Failure.h"
#include "tasquel/MessageBoxService.h"
#include "schema/ByRef.h"
#include "tasquel/ScratchTableLock.h"
#include "tasquel/ScriptCutter.h"
#include "schema/TableName.h"
#include "schema/TableReference.h"
#include "tasquel/UpdateProgress.h"
#include "tasquel/nkMySQL.h"

#include <QFileInfo>

namespace Tasquel {

namespace {

void showError(const QString& text)
{
    MessageBoxService::current().show(text, MessageBoxService::OkOnly | MessageBoxService::Critical, QString());
}

// A new table is made by its statement; an existing one is brought into
// step with it by building the statement under the scratch table's name and
// synchronising from there. The decision and the work are one turn under
// the scratch table's lock, so that no other update of the database builds
// the scratch table, or the new table, in between.
// `existence` is the name as ExisteTabla is asked for it, `name` the name as
// GetTabla read it, `destination` the table as the field sync is given it.
void applyCreateStatement(_nkMySQL& nk, Connection& cnn, const QString& statement, const QString& existence,
                          const QString& name, const QString& destination)
{
    const ScratchTableLock turn(cnn);
    if (!nk.ExisteTabla(cnn, existence)) {
        nk.CNNEXECUTE(cnn, byRef(QString(statement)), byRef(0), byRef(0));
        return;
    }
    QString drop = QStringLiteral("DROP TABLE IF EXISTS ") + ScratchTableLock::tableName;
    QString temporary = TableName::renamed(statement, name, ScratchTableLock::tableName);
    QString source = ScratchTableLock::tableName;
    QString target = destination;
    nk.CNNEXECUTE(cnn, drop, byRef(0), byRef(0));
    nk.CNNEXECUTE(cnn, temporary, byRef(0), byRef(0));
    nk.SincronizarEstructuras(cnn, cnn, source, target);
    nk.CNNEXECUTE(cnn, drop, byRef(0), byRef(0));
}

} // namespace

// A name in backquotes is read whole, spaces included; any other name is
// the word up to the first space, as GetToken cuts it.
QString nkMySQL::GetTabla(QString& sSQL)
{
    const qsizetype start = TableName::start(sSQL);
    if (start < 0)
        return QString();
    QString rest = sSQL.mid(start);
    if (const std::optional<QString> quoted = TableName::quotedNameAtStart(rest))
        return *quoted;
    return self().GetToken(rest, byRef(QStringLiteral(" ")), byRef(false));
}

bool nkMySQL::CreateTable(QString& sODBC, QString& sSQL)
{
    Connection cnn = Connection::create();
    cnn.Open(sODBC, QString(), QString(), -1);
    const QString name = self().GetTabla(sSQL);
    if (!name.isEmpty()) {
        // A name that holds a point is one name here, not database and table.
        const QString destination = TableReference::textFor(name);
        applyCreateStatement(self(), cnn, sSQL, TableReference(destination).existenceText(self(), cnn), name,
                             destination);
    }
    cnn.Close();
    return true;
}

bool nkMySQL::ActualizarEstructura(QString& sODBC, QString& sFile)
{
    Procedure p(TraceOwner::nkMySQLClass(), QStringLiteral("ActualizarEstructura"), {});
    bool result = false;
    return p.run(result, [&] {
        if (p.test(0, [&] { return !QFileInfo(sFile).isFile(); })) {
            p.step(0, [&] { showError(QStringLiteral("Archivo ") + sFile + QStringLiteral(", no existe")); });
            return;
        }
        Connection cnn = Connection::create();
        try {
            cnn.Open(sODBC, QString(), QString(), -1);
        } catch (const Failure&) {
            // A failed open shows as a closed connection below.
        }
        if (cnn.State() == Connection::adStateClosed) {
            showError(QStringLiteral("No se pudo conectar a la base de datos"));
            return;
        }
        ScriptCutter script(ScriptCutter::withCrLf(self().NKFile2String(sFile)));
        while (const std::optional<QString> statement = script.next()) {
            QString sql = *statement;
            const QString name = self().GetTabla(sql);
            if (UpdateProgress* progress = UpdateProgress::current())
                progress->piece(script.piecesRead(), script.pieceCount(), name);
            if (name.isEmpty())
                continue;
            // The script's tables are those of the connection's database,
            // whatever their names hold.
            const QString database = self().GetODBC(byRef(QStringLiteral("DATABASE")), sODBC);
            applyCreateStatement(self(), cnn, sql, database + u'.' + name, name, TableReference::textFor(name));
        }
        result = true;
    });
}

} // namespace Tasquel
