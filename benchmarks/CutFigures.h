#pragma once

#include <QString>

namespace Tasquel::Bench {

// What one way of cutting one script measured.
class CutFigures {
public:
    double megabytes = 0;
    int tables = 0;
    QString method;
    int statements = 0;
    // The best of the repeated runs.
    double milliseconds = 0;
    // OK or MISMATCH against the naive cutting, or against the table count
    // where the naive cutting is not run.
    QString check;

    double megabytesPerSecond() const { return milliseconds > 0 ? megabytes * 1000.0 / milliseconds : 0; }
};

} // namespace Tasquel::Bench
