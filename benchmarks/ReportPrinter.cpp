/*
 * Writes benchmark figures as fixed-width tables on standard output, with a header row and one row
 * per figure, plus a line of machine load read from /proc/loadavg. Each function flushes stdout at
 * its end, so the output shows up before the next long measurement, even when stdout goes to a
 * pipe or file.
 */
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
    // Where /proc/loadavg cannot be opened, nothing is printed and only the flush happens.
    if (file.open(QIODevice::ReadOnly))
        std::printf("Machine (%d cores) load %s: %s\n", QThread::idealThreadCount(), when,
                    file.readLine().trimmed().constData());
    std::fflush(stdout);
}

void ReportPrinter::printCuts(const QList<CutFigures>& cuts)
{
    std::printf("\nScript cutting beside reading the script's file (best of the repeated runs; MB = 10^6 characters;\n"
                "read = NKFile2String, cut = CR LF line breaks made and every statement cut, as the update does)\n");
    // The header widths match the row format below, so the two must change together.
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
        // characters is a qsizetype; the cast to long long keeps it matching %lld whatever its
        // width.
        std::printf("%9d %11lld %11.2f %12.4f  %s\n", conversion.literals,
                    static_cast<long long>(conversion.characters), conversion.milliseconds,
                    conversion.microsecondsPerLiteral(), qUtf8Printable(conversion.check));
    }
    std::fflush(stdout);
}

} // namespace Tasquel::Bench
