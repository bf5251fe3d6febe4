#pragma once

#include <QString>

namespace Tasquel::Bench {

// What converting one statement measured.
class ConversionFigures {
public:
    int literals = 0;
    qsizetype characters = 0;
    // The best of the repeated runs.
    double milliseconds = 0;
    // OK when the result is the statement lower-cased outside its literals.
    QString check;

    // Steady while the time grows in step with the number of literals.
    double microsecondsPerLiteral() const { return literals > 0 ? milliseconds * 1000.0 / literals : 0; }
};

} // namespace Tasquel::Bench
