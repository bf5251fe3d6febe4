#pragma once

#include "Timing.h"

#include <QList>

namespace Tasquel::Bench {

// The timings of the rounds of one side of a comparison. Medians rather
// than means or minimums: one round disturbed by other load on the machine
// moves neither.
class TimingSamples {
public:
    void add(const Timing& timing);

    int count() const { return int(wallMs_.size()); }
    double medianWallMs() const { return median(wallMs_); }
    double medianCpuMs() const { return median(cpuMs_); }

    // The middle value, or the mean of the two middle values of an even
    // count; 0 for none.
    static double median(QList<double> values);

private:
    QList<double> wallMs_;
    QList<double> cpuMs_;
};

} // namespace Tasquel::Bench
