#pragma once

#include <QString>

namespace Tasquel::Bench {

// What one way of cutting one script measured, beside reading it.
class CutFigures {
public:
    double megabytes = 0;
    int tables = 0;
    QString method;
    int statements = 0;
    // Reading the script's file as the structure update reads it; the best
    // of the repeated runs.
    double readMilliseconds = 0;
    // Cutting the text read, line breaks made CR LF first as the update
    // does; the best of the repeated runs.
    double milliseconds = 0;
    // OK or MISMATCH against the naive cutting, or against the table count
    // where the naive cutting is not run.
    QString check;

    double megabytesPerSecond() const { return milliseconds > 0 ? megabytes * 1000.0 / milliseconds : 0; }
    // How many times the reading the cutting takes.
    double cutToRead() const { return readMilliseconds > 0 ? milliseconds / readMilliseconds : 0; }
};

} // namespace Tasquel::Bench
