/*
 * Measures the three scenarios for one table count. measure writes both script versions into the
 * folder and runs fresh first. What fresh sent, minus its questions, becomes the starting-state
 * file that unchanged and all changed replay before each run. Each scenario gives
 * InterleavedRounds a preparation, a library run and a client run. The library run records the
 * statements sent through an installed observer. noteSent writes the recorded statements to the
 * scenario's sent file, and the client runs replay that file.
 */
#include "UpdateBenchmark.h"

#include "BenchDatabase.h"
#include "ClientReplay.h"
#include "FailureLog.h"
#include "InterleavedRounds.h"
#include "ScriptBuilder.h"
#include "StatementRecorder.h"
#include "TableChanger.h"
#include "TableGenerator.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>

namespace Tasquel::Bench {

UpdateBenchmark::UpdateBenchmark(const BenchDatabase& database, const ClientReplay& client,
                                 std::shared_ptr<FailureLog> failures, const QDir& folder, quint32 seed)
    : database_(database), client_(client), failures_(std::move(failures)), folder_(folder), seed_(seed)
{
}

QList<UpdateFigures> UpdateBenchmark::measure(int tables, int rounds)
{
    writeScripts(tables);
    const QString first = path(tables, QStringLiteral("v1.sql"));
    const QString second = path(tables, QStringLiteral("v2.sql"));
    // An empty starting state makes prepare only recreate the database.
    const UpdateFigures fresh = measureScenario(tables, QStringLiteral("fresh"), first, QString(), rounds);
    // What the fresh run sent, without its questions, brings an empty
    // database to the first version; the questions, SHOW TABLES above all,
    // would make every preparation nearly as slow as a run.
    const QString firstVersion = path(tables, QStringLiteral("v1-state.sql"));
    ClientReplay::write(StatementRecorder::withoutQuestions(fresh.statements), firstVersion);
    // Both later scenarios start from the first version: unchanged applies v1 again, all changed
    // applies v2.
    return {fresh, measureScenario(tables, QStringLiteral("unchanged"), first, firstVersion, rounds),
            measureScenario(tables, QStringLiteral("all changed"), second, firstVersion, rounds)};
}

void UpdateBenchmark::writeScripts(int tables) const
{
    TableGenerator generator(seed_);
    // A different seed gives the changer its own stream, separate from the generator's.
    TableChanger changer(seed_ + 1);
    ScriptBuilder first(QStringLiteral("Benchmark schema of %1 tables, first version.").arg(tables));
    ScriptBuilder second(QStringLiteral("Benchmark schema of %1 tables, every table changed.").arg(tables));
    for (int i = 0; i < tables; ++i) {
        const Table table = generator.next();
        first.add(table);
        // changed takes the table by value, so the first script gets the table as generated.
        second.add(changer.changed(table));
    }
    first.writeTo(path(tables, QStringLiteral("v1.sql")));
    second.writeTo(path(tables, QStringLiteral("v2.sql")));
}

UpdateFigures UpdateBenchmark::measureScenario(int tables, const QString& run, const QString& script,
                                               const QString& stateBefore, int rounds)
{
    UpdateFigures figures;
    figures.tables = tables;
    figures.run = run;
    // The lambdas capture figures by reference, so the library and client runs fill its
    // statements, counts and failures in place.
    InterleavedRounds interleaved([&] { prepare(stateBefore); }, [&] { return runLibrary(figures, script); },
                                  [&] { return runReplay(figures); });
    interleaved.run(rounds);
    figures.ours = interleaved.ours();
    figures.replay = interleaved.replay();
    return figures;
}

void UpdateBenchmark::prepare(const QString& stateBefore) const
{
    // Every run, of either side, starts from a recreated database plus the same replayed state.
    database_.recreate();
    if (!stateBefore.isEmpty())
        client_.replay(stateBefore, database_.name());
}

Timing UpdateBenchmark::runLibrary(UpdateFigures& figures, const QString& script)
{
    std::fprintf(stderr, "tables %d, %s, round %d: library...\n", figures.tables, qUtf8Printable(figures.run),
                 figures.ours.count() + 1);
    auto recorder = std::make_shared<StatementRecorder>();
    // Cleared so the log holds only what the hooks recorded during this run.
    failures_->clear();
    QString connectionString = database_.connectionString();
    QString file = script;
    auto recording = StatementObserver::install(recorder);
    QElapsedTimer timer;
    timer.start();
    // std::clock measures processor time of this process, converted to ms. timer.nsecsElapsed of
    // 2,500,000 gives 2.5 ms of wall time.
    const std::clock_t cpuStart = std::clock();
    const bool completed = nk_.ActualizarEstructura(connectionString, file);
    const Timing timing{double(timer.nsecsElapsed()) / 1e6, double(std::clock() - cpuStart) * 1000.0 / CLOCKS_PER_SEC};
    // Released only after both times are taken.
    recording.release();
    if (!completed)
        failures_->add(QStringLiteral("ActualizarEstructura returned false"));
    noteSent(figures, recorder->statements());
    return timing;
}

void UpdateBenchmark::noteSent(UpdateFigures& figures, const QStringList& statements) const
{
    if (figures.ours.count() > 0) {
        if (statements != figures.statements)
            figures.failures += QStringLiteral("round %1 sent other statements than the first").arg(figures.ours.count() + 1);
        return;
    }
    figures.statements = statements;
    // Copies the failures the hooks logged during this run.
    figures.failures = failures_->texts();
    figures.alters = StatementRecorder::alterTableCount(statements);
    figures.showTables = StatementRecorder::showTablesCount(statements);
    // The file runReplay later hands to the client.
    ClientReplay::write(statements, sentFile(figures));
}

Timing UpdateBenchmark::runReplay(UpdateFigures& figures) const
{
    std::fprintf(stderr, "tables %d, %s, round %d: client...\n", figures.tables, qUtf8Printable(figures.run),
                 figures.replay.count() + 1);
    // Taken before and after the replay, since the server's counter keeps running across runs.
    const qint64 rowsBefore = database_.rowsSent();
    const Timing timing = client_.replay(sentFile(figures), database_.name());
    // The server counts for all its clients: anyone else's rows can only add
    // to a round's count, so the smallest is the truest.
    const qint64 rows = database_.rowsSent() - rowsBefore;
    figures.rowsSent = figures.replay.count() == 0 ? rows : std::min(figures.rowsSent, rows);
    return timing;
}

QString UpdateBenchmark::sentFile(const UpdateFigures& figures) const
{
    // Copied first because replace changes the string in place. Example: 100 tables and all
    // changed give n100-all-changed-sent.sql.
    return path(figures.tables, QString(figures.run).replace(u' ', u'-') + QStringLiteral("-sent.sql"));
}

QString UpdateBenchmark::path(int tables, const QString& what) const
{
    // Example: 100 tables and v1.sql give n100-v1.sql inside the folder.
    return folder_.filePath(QStringLiteral("n%1-%2").arg(tables).arg(what));
}

} // namespace Tasquel::Bench
