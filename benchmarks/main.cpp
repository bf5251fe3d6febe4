/*
 * Runs the benchmark program. It parses the options, then installs hooks that record error dialogs
 * and message boxes into a shared failure log instead of showing them. Between two reports of
 * machine load, it runs the structure-update benchmark and then the cut and conversion benchmarks,
 * each unless skipped. Files go to the folder given in the options, or to a temporary folder. A
 * std::exception thrown from run is printed on stderr and ends the program with status 1.
 */
#include "BenchDatabase.h"
#include "BenchOptions.h"
#include "ClientReplay.h"
#include "ConversionBenchmark.h"
#include "CutBenchmark.h"
#include "FailureLog.h"
#include "PrintingMessageBox.h"
#include "RecordingPresenter.h"
#include "ReportPrinter.h"
#include "ServerSettings.h"
#include "UpdateBenchmark.h"
#include "UpdateReport.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <exception>

using namespace Tasquel;
using namespace Tasquel::Bench;

namespace {

QString roundsText(const BenchOptions& options)
{
    // Checks whether any requested count reaches the size at which roundsFor may use largeRounds.
    const bool anyLarge = std::any_of(options.tableCounts.cbegin(), options.tableCounts.cend(),
                                      [](int tables) { return tables >= BenchOptions::largeTables; });
    QString rounds = QString::number(options.rounds);
    // With 10 rounds and 3 large rounds, the text reads 10 (3 for N tables or more), where N is
    // BenchOptions::largeTables.
    if (anyLarge && options.largeRounds != options.rounds)
        rounds += QStringLiteral(" (%1 for %2 tables or more)").arg(options.largeRounds).arg(BenchOptions::largeTables);
    return QStringLiteral("%1 interleaved rounds of ours and the replay for each table count and scenario, every run "
                          "from the same database state; medians shown")
        .arg(rounds);
}

void runUpdates(const BenchOptions& options, const std::shared_ptr<FailureLog>& failures, const QDir& folder)
{
    // One database, client and benchmark serve every table count, so all counts run against the
    // same server settings.
    const BenchDatabase database(options.connectionString, options.database);
    const ClientReplay client(options.client, options.socket, options.connectionString);
    UpdateBenchmark benchmark(database, client, failures, folder, options.seed);
    // The settings are printed before any run.
    UpdateReport::printSettings(ServerSettings::query(options.connectionString), roundsText(options));
    QList<UpdateFigures> runs;
    for (const int tables : options.tableCounts)
        runs += benchmark.measure(tables, options.roundsFor(tables));
    UpdateReport::print(runs);
}

void runCuts(const BenchOptions& options, const QDir& folder)
{
    CutBenchmark benchmark(options.seed, options.cutRepeats, folder);
    ReportPrinter::printCuts(benchmark.measure(options.comparedCutSizesMb, options.cutSizeMb));
}

// 12,000 literals is where the conversion once took seconds; the counts ten
// times apart show how the time grows.
void runConversions(const BenchOptions& options)
{
    // cutRepeats sets the repeats here too.
    ConversionBenchmark benchmark(options.cutRepeats);
    ReportPrinter::printConversions(benchmark.measure({1200, 12000, 120000}));
}

void run(const BenchOptions& options, const std::shared_ptr<FailureLog>& failures)
{
    // Created even when a folder is given. The directory is removed when temporary goes out of
    // scope at the end of run.
    QTemporaryDir temporary(QDir::temp().filePath(QStringLiteral("tasquel-bench-XXXXXX")));
    const QDir folder(options.folder.isEmpty() ? temporary.path() : options.folder);
    // A failure is thrown and reported by main's catch.
    if (!folder.exists() && !QDir().mkpath(folder.path()))
        throw std::runtime_error("cannot create " + folder.path().toStdString());
    ReportPrinter::printMachineLoad("before");
    if (!options.skipUpdate)
        runUpdates(options, failures, folder);
    if (!options.skipCut) {
        runCuts(options, folder);
        runConversions(options);
    }
    ReportPrinter::printMachineLoad("after");
    // Printed only for a folder from the options, since the temporary one is removed on return.
    if (!options.folder.isEmpty())
        std::printf("\nScripts and sent statements kept in %s\n", qUtf8Printable(folder.path()));
}

} // namespace

int main(int argc, char** argv)
{
    // The application object must exist before the options are parsed from it.
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tasquel-bench"));
    const BenchOptions options = BenchOptions::parse(application);
    // Neither the error dialog nor the message box may wait for a user.
    auto failures = std::make_shared<FailureLog>();
    // Both hooks are held in locals, so the installations are kept for the whole run.
    const auto presenterHook = ErrorPresenter::install(std::make_shared<RecordingPresenter>(failures));
    const auto messageBoxHook = MessageBoxService::install(std::make_shared<PrintingMessageBox>(failures));
    // Only run is inside the try; an exception from the option parsing above is not caught here.
    try {
        run(options, failures);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tasquel-bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
