#include "UpdateBenchmark.h"

#include "BenchDatabase.h"
#include "ClientReplay.h"
#include "FailureLog.h"
#include "ScriptBuilder.h"
#include "StatementRecorder.h"
#include "TableChanger.h"
#include "TableGenerator.h"

#include <QElapsedTimer>
#include <cstdio>
#include <ctime>

namespace Tasquel::Bench {

UpdateBenchmark::UpdateBenchmark(const BenchDatabase& database, const ClientReplay& client,
                                 std::shared_ptr<FailureLog> failures, const QDir& folder, quint32 seed)
    : database_(database), client_(client), failures_(std::move(failures)), folder_(folder), seed_(seed)
{
}

QList<UpdateFigures> UpdateBenchmark::measure(int tables)
{
    writeScripts(tables);
    database_.recreate();
    UpdateFigures create = runLibrary(tables, QStringLiteral("a create"), path(tables, QStringLiteral("v1.sql")));
    const QString firstScriptSent = sentFile(create);
    ClientReplay::write(create.statements, firstScriptSent);
    UpdateFigures unchanged = runLibrary(tables, QStringLiteral("b unchanged"), path(tables, QStringLiteral("v1.sql")));
    restoreFirstScript(firstScriptSent);
    UpdateFigures changed = runLibrary(tables, QStringLiteral("c changed"), path(tables, QStringLiteral("v2.sql")));

    runClient(create, QString());
    runClient(unchanged, firstScriptSent);
    runClient(changed, firstScriptSent);
    return {create, unchanged, changed};
}

void UpdateBenchmark::writeScripts(int tables) const
{
    TableGenerator generator(seed_);
    TableChanger changer(seed_ + 1);
    ScriptBuilder first(QStringLiteral("Benchmark schema of %1 tables, first version.").arg(tables));
    ScriptBuilder second(QStringLiteral("Benchmark schema of %1 tables, every table changed.").arg(tables));
    for (int i = 0; i < tables; ++i) {
        const Table table = generator.next();
        first.add(table);
        second.add(changer.changed(table));
    }
    first.writeTo(path(tables, QStringLiteral("v1.sql")));
    second.writeTo(path(tables, QStringLiteral("v2.sql")));
}

UpdateFigures UpdateBenchmark::runLibrary(int tables, const QString& run, const QString& script)
{
    std::fprintf(stderr, "tables %d, %s: library...\n", tables, qUtf8Printable(run));
    auto recorder = std::make_shared<StatementRecorder>();
    failures_->clear();
    QString connectionString = database_.connectionString();
    QString file = script;
    auto recording = StatementObserver::install(recorder);
    QElapsedTimer timer;
    timer.start();
    const std::clock_t cpuStart = std::clock();
    const bool completed = nk_.ActualizarEstructura(connectionString, file);
    const double cpuMilliseconds = double(std::clock() - cpuStart) * 1000.0 / CLOCKS_PER_SEC;
    const double milliseconds = double(timer.nsecsElapsed()) / 1e6;
    recording.release();
    if (!completed)
        failures_->add(QStringLiteral("ActualizarEstructura returned false"));

    UpdateFigures figures;
    figures.tables = tables;
    figures.run = run;
    figures.statements = recorder->statements();
    figures.alters = StatementRecorder::alterTableCount(figures.statements);
    figures.oursMs = milliseconds;
    figures.oursCpuMs = cpuMilliseconds;
    figures.failures = failures_->texts();
    return figures;
}

void UpdateBenchmark::runClient(UpdateFigures& figures, const QString& stateBefore)
{
    std::fprintf(stderr, "tables %d, %s: client...\n", figures.tables, qUtf8Printable(figures.run));
    const QString sent = sentFile(figures);
    ClientReplay::write(figures.statements, sent);
    database_.recreate();
    if (!stateBefore.isEmpty())
        client_.replay(stateBefore, database_.name());
    figures.clientMs = client_.replay(sent, database_.name());
}

void UpdateBenchmark::restoreFirstScript(const QString& firstScriptSent) const
{
    database_.recreate();
    client_.replay(firstScriptSent, database_.name());
}

QString UpdateBenchmark::sentFile(const UpdateFigures& figures) const
{
    return path(figures.tables, QString(figures.run).replace(u' ', u'-') + QStringLiteral("-sent.sql"));
}

QString UpdateBenchmark::path(int tables, const QString& what) const
{
    return folder_.filePath(QStringLiteral("n%1-%2").arg(tables).arg(what));
}

} // namespace Tasquel::Bench
