#include "ReportPrinter.h"

#include <QFile>
#include <QThread>
#include <cstdio>

namespace Tasquel::Bench {

void ReportPrinter::printMachineLoad(const char* when)
{
    // Wall times on a shared machine say little without the load they were
    // taken under.
    QFile file(QStringLiteral("/proc/loadavg"));
    if (file.open(QIODevice::ReadOnly))
        std::printf("Machine (%d cores) load %s: %s\n", QThread::idealThreadCount(), when,
                    file.readLine().trimmed().constData());
    std::fflush(stdout);
}

void ReportPrinter::printCuts(const QList<CutFigures>& cuts)
{
    std::printf("\nScript cutting (best of the repeated runs; MB = 10^6 characters, lines ended by CR LF)\n");
    std::printf("%8s %7s  %-13s %10s %11s %9s  %s\n", "size_mb", "tables", "method", "statements", "ms", "MB/s",
                "check");
    for (const CutFigures& cut : cuts) {
        std::printf("%8.2f %7d  %-13s %10d %11.2f %9.2f  %s\n", cut.megabytes, cut.tables, qUtf8Printable(cut.method),
                    cut.statements, cut.milliseconds, cut.megabytesPerSecond(), qUtf8Printable(cut.check));
    }
    std::fflush(stdout);
}

void ReportPrinter::printConversions(const QList<ConversionFigures>& conversions)
{
    std::printf("\nStatement conversion, CONVERTIRSQL (best of the repeated runs)\n");
    std::printf("%9s %11s %11s  %s\n", "literals", "characters", "ms", "check");
    for (const ConversionFigures& conversion : conversions) {
        std::printf("%9d %11lld %11.2f  %s\n", conversion.literals, static_cast<long long>(conversion.characters),
                    conversion.milliseconds, qUtf8Printable(conversion.check));
    }
    std::fflush(stdout);
}

} // namespace Tasquel::Bench
