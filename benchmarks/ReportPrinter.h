#pragma once

#include "ConversionFigures.h"
#include "CutFigures.h"

#include <QList>

namespace Tasquel::Bench {

// Prints the figures of script cutting and statement conversion, and the
// machine they ran on, as tables on standard output.
class ReportPrinter {
public:
    static void printCuts(const QList<CutFigures>& cuts);
    static void printConversions(const QList<ConversionFigures>& conversions);
    // The machine's cores and load averages, where the system offers them.
    static void printMachineLoad(const char* when);
};

} // namespace Tasquel::Bench
