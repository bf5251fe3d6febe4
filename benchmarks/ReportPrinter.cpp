#include "ReportPrinter.h"

#include <QFile>
#include <QMap>
#include <cstdio>

namespace Tasquel::Bench {

namespace {

const int failuresShown = 3;

QString statementKind(const QString& statement)
{
    return statement.simplified().section(u' ', 0, 1).toUpper();
}

QString mixOf(const QStringList& statements)
{
    QMap<QString, int> counts;
    for (const QString& statement : statements)
        ++counts[statementKind(statement)];
    QStringList parts;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        parts.append(QStringLiteral("%1 %2").arg(it.key()).arg(it.value()));
    return parts.join(QStringLiteral(", "));
}

} // namespace

void ReportPrinter::printUpdates(const QList<UpdateFigures>& runs)
{
    std::printf("\nStructure update (ours = ActualizarEstructura, client = mariadb replaying the same statements)\n");
    std::printf("%7s  %-12s %10s %7s %9s %10s %10s %7s %12s\n", "tables", "run", "statements", "alters",
                "failures", "ours_ms", "client_ms", "ratio", "ours_cpu_ms");
    for (const UpdateFigures& run : runs) {
        const double ratio = run.clientMs > 0 ? run.oursMs / run.clientMs : 0;
        std::printf("%7d  %-12s %10lld %7d %9lld %10.1f %10.1f %7.2f %12.1f\n", run.tables, qUtf8Printable(run.run),
                    static_cast<long long>(run.statements.size()), run.alters,
                    static_cast<long long>(run.failures.size()), run.oursMs, run.clientMs, ratio, run.oursCpuMs);
    }
    printStatementMix(runs);
    printFailures(runs);
    std::fflush(stdout);
}

void ReportPrinter::printMachineLoad(const char* when)
{
    // Wall times on a shared machine say little without the load they were
    // taken under.
    QFile file(QStringLiteral("/proc/loadavg"));
    if (file.open(QIODevice::ReadOnly))
        std::printf("Machine load %s: %s\n", when, file.readLine().trimmed().constData());
    std::fflush(stdout);
}

void ReportPrinter::printStatementMix(const QList<UpdateFigures>& runs)
{
    std::printf("\nStatements sent, by kind\n");
    for (const UpdateFigures& run : runs)
        std::printf("%7d  %-12s %s\n", run.tables, qUtf8Printable(run.run), qUtf8Printable(mixOf(run.statements)));
}

void ReportPrinter::printFailures(const QList<UpdateFigures>& runs)
{
    for (const UpdateFigures& run : runs) {
        if (run.failures.isEmpty())
            continue;
        std::printf("\nFailures in %d tables, %s (first %d of %lld):\n", run.tables, qUtf8Printable(run.run),
                    failuresShown, static_cast<long long>(run.failures.size()));
        for (const QString& failure : run.failures.mid(0, failuresShown))
            std::printf("  %s\n", qUtf8Printable(failure));
    }
}

void ReportPrinter::printCuts(const QList<CutFigures>& cuts)
{
    std::printf("\nScript cutting beside reading the script's file (best of the repeated runs; MB = 10^6 characters;\n"
                "read = NKFile2String, cut = CR LF line breaks made and every statement cut, as the update does)\n");
    std::printf("%8s %7s  %-13s %10s %9s %11s %9s %9s  %s\n", "size_mb", "tables", "method", "statements", "read_ms",
                "cut_ms", "cut/read", "cut_MB/s", "check");
    for (const CutFigures& cut : cuts) {
        std::printf("%8.2f %7d  %-13s %10d %9.2f %11.2f %9.2f %9.2f  %s\n", cut.megabytes, cut.tables,
                    qUtf8Printable(cut.method), cut.statements, cut.readMilliseconds, cut.milliseconds,
                    cut.cutToRead(), cut.megabytesPerSecond(), qUtf8Printable(cut.check));
    }
    std::fflush(stdout);
}

void ReportPrinter::printConversions(const QList<ConversionFigures>& conversions)
{
    std::printf("\nStatement conversion, CONVERTIRSQL (best of the repeated runs; a steady time per literal is "
                "linear growth)\n");
    std::printf("%9s %11s %11s %12s  %s\n", "literals", "characters", "ms", "us/literal", "check");
    for (const ConversionFigures& conversion : conversions) {
        std::printf("%9d %11lld %11.2f %12.4f  %s\n", conversion.literals,
                    static_cast<long long>(conversion.characters), conversion.milliseconds,
                    conversion.microsecondsPerLiteral(), qUtf8Printable(conversion.check));
    }
    std::fflush(stdout);
}

} // namespace Tasquel::Bench
