#pragma once

#include "ServerSettings.h"
#include "UpdateFigures.h"

#include <QList>

namespace Tasquel::Bench {

// Prints the figures of the structure update on standard output: the
// server's settings they were taken under, every scenario's medians, ours ÷
// the replay by table count and scenario, and how the cost grows with the
// table count.
class UpdateReport {
public:
    static void printSettings(const ServerSettings& settings, const QString& rounds);
    static void print(const QList<UpdateFigures>& runs);

private:
    static void printMedians(const QList<UpdateFigures>& runs);
    static void printRatios(const QList<UpdateFigures>& runs);
    static void printGrowth(const QList<UpdateFigures>& runs);
    // Which statements each scenario sent, by their first two words.
    static void printStatementMix(const QList<UpdateFigures>& runs);
    // The first failures of each scenario that had any.
    static void printFailures(const QList<UpdateFigures>& runs);
};

} // namespace Tasquel::Bench
