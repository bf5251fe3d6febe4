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
};

} // namespace Tasquel::Bench
