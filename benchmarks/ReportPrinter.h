#pragma once

#include "ConversionFigures.h"
#include "CutFigures.h"
#include "UpdateFigures.h"

#include <QList>

namespace Tasquel::Bench {

// Prints the figures as tables on standard output.
class ReportPrinter {
public:
    static void printUpdates(const QList<UpdateFigures>& runs);
    static void printCuts(const QList<CutFigures>& cuts);
    static void printConversions(const QList<ConversionFigures>& conversions);
    // The load averages of the machine, where the system offers them.
    static void printMachineLoad(const char* when);

private:
    // Which statements each run sent, by their first two words.
    static void printStatementMix(const QList<UpdateFigures>& runs);
    // The first failures of each run that had any.
    static void printFailures(const QList<UpdateFigures>& runs);
};

} // namespace Tasquel::Bench
