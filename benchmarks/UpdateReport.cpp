/*
 * Formats a list of scenario figures as fixed-width tables on standard output. The tables by
 * scenario and table count list both in the first-seen order that tableCounts and scenarios
 * collect. They look each cell up with find over the whole list, so a combination with no figures
 * prints a dash in the ratio table and is skipped in the growth table. Both public calls flush
 * standard output before returning.
 */
#include "UpdateReport.h"

#include <QMap>
#include <cstdio>

namespace Tasquel::Bench {

namespace {

// How many failure texts printFailures shows per scenario.
const int failuresShown = 3;

QString statementKind(const QString& statement)
{
    // simplified collapses runs of whitespace, so alter   table x add ... gives ALTER TABLE, and a
    // one-word statement gives just that word.
    return statement.simplified().section(u' ', 0, 1).toUpper();
}

QString mixOf(const QStringList& statements)
{
    // QMap keeps its keys sorted, so the mix lists kinds alphabetically, not in the order they
    // were sent.
    QMap<QString, int> counts;
    for (const QString& statement : statements)
        ++counts[statementKind(statement)];
    QStringList parts;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        parts.append(QStringLiteral("%1 %2").arg(it.key()).arg(it.value()));
    return parts.join(QStringLiteral(", "));
}

// The table counts and the scenarios, each once, in the order they ran.
QList<int> tableCounts(const QList<UpdateFigures>& runs)
{
    QList<int> counts;
    for (const UpdateFigures& run : runs) {
        if (!counts.contains(run.tables))
            counts.append(run.tables);
    }
    return counts;
}

QStringList scenarios(const QList<UpdateFigures>& runs)
{
    QStringList names;
    for (const UpdateFigures& run : runs) {
        if (!names.contains(run.run))
            names.append(run.run);
    }
    return names;
}

// Returns the first match as a pointer into runs, valid as long as runs is; null when none
// matches.
const UpdateFigures* find(const QList<UpdateFigures>& runs, int tables, const QString& scenario)
{
    for (const UpdateFigures& run : runs) {
        if (run.tables == tables && run.run == scenario)
            return &run;
    }
    return nullptr;
}

} // namespace

void UpdateReport::printSettings(const ServerSettings& settings, const QString& rounds)
{
    std::printf("\nStructure update: ours = ActualizarEstructura, replay = the mariadb client sending the same "
                "statements\n%s\n  %s\n",
                qUtf8Printable(settings.describe(QStringLiteral("  "))), qUtf8Printable(rounds));
    std::fflush(stdout);
}

void UpdateReport::print(const QList<UpdateFigures>& runs)
{
    printMedians(runs);
    printRatios(runs);
    printGrowth(runs);
    printStatementMix(runs);
    printFailures(runs);
    std::fflush(stdout);
}

void UpdateReport::printMedians(const QList<UpdateFigures>& runs)
{
    std::printf("\nMedians of the rounds (ms; cpu = processor time of our process and of the client's)\n");
    // Each heading's width matches its column in the row format below, so headings sit above their
    // values.
    std::printf("%7s  %-12s %6s %10s %7s %11s %11s %8s %10s %11s %10s %11s %7s\n", "tables", "run", "rounds",
                "statements", "alters", "show_tables", "rows_sent", "failures", "ours_ms", "ours_cpu_ms", "replay_ms",
                "replay_cpu", "ratio");
    for (const UpdateFigures& run : runs) {
        // List sizes and rows are cast to long long to match %lld whatever width qsizetype has.
        std::printf("%7d  %-12s %6d %10lld %7d %11d %11lld %8lld %10.1f %11.1f %10.1f %11.1f %7.2f\n", run.tables,
                    qUtf8Printable(run.run), run.ours.count(), static_cast<long long>(run.statements.size()),
                    run.alters, run.showTables, static_cast<long long>(run.rowsSent),
                    static_cast<long long>(run.failures.size()), run.ours.medianWallMs(), run.ours.medianCpuMs(),
                    run.replay.medianWallMs(), run.replay.medianCpuMs(), run.ratio());
    }
}

void UpdateReport::printRatios(const QList<UpdateFigures>& runs)
{
    const QStringList names = scenarios(runs);
    // The heading row: the tables column, then one column per scenario.
    std::printf("\nOurs ÷ replay (medians of wall time)\n%7s", "tables");
    for (const QString& name : names)
        std::printf(" %12s", qUtf8Printable(name));
    std::printf("\n");
    for (const int tables : tableCounts(runs)) {
        std::printf("%7d", tables);
        for (const QString& name : names) {
            // A missing combination prints a dash so the columns stay aligned.
            const UpdateFigures* run = find(runs, tables, name);
            if (run)
                std::printf(" %12.2f", run->ratio());
            else
                std::printf(" %12s", "-");
        }
        std::printf("\n");
    }
}

void UpdateReport::printGrowth(const QList<UpdateFigures>& runs)
{
    std::printf("\nGrowth with the table count (medians per table)\n");
    std::printf("%-12s %7s %14s %16s %7s %15s\n", "run", "tables", "ours_ms/table", "replay_ms/table", "ratio",
                "rows_sent/table");
    for (const QString& name : scenarios(runs)) {
        for (const int tables : tableCounts(runs)) {
            const UpdateFigures* run = find(runs, tables, name);
            // A count of 0 is skipped, since every column here divides by it.
            if (!run || tables == 0)
                continue;
            // Example: 200 ms for 100 tables prints 2.00 ms per table.
            std::printf("%-12s %7d %14.2f %16.2f %7.2f %15.1f\n", qUtf8Printable(name), tables,
                        run->ours.medianWallMs() / tables, run->replay.medianWallMs() / tables, run->ratio(),
                        double(run->rowsSent) / tables);
        }
    }
    std::printf("The update asks SHOW TABLES once per table and every answer lists all the tables, so the rows "
                "read, and part of the floor itself, grow with the square of the table count.\n");
}

void UpdateReport::printStatementMix(const QList<UpdateFigures>& runs)
{
    std::printf("\nStatements sent, by kind\n");
    for (const UpdateFigures& run : runs)
        std::printf("%7d  %-12s %s\n", run.tables, qUtf8Printable(run.run), qUtf8Printable(mixOf(run.statements)));
}

void UpdateReport::printFailures(const QList<UpdateFigures>& runs)
{
    for (const UpdateFigures& run : runs) {
        if (run.failures.isEmpty())
            continue;
        std::printf("\nFailures in %d tables, %s (first %d of %lld):\n", run.tables, qUtf8Printable(run.run),
                    failuresShown, static_cast<long long>(run.failures.size()));
        // mid prints fewer lines when a scenario has fewer than failuresShown failures.
        for (const QString& failure : run.failures.mid(0, failuresShown))
            std::printf("  %s\n", qUtf8Printable(failure));
    }
}

} // namespace Tasquel::Bench
