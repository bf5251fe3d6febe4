#pragma once

#include "ConversionFigures.h"
#include "tasquel/nkMySQL.h"

#include <QList>

namespace Tasquel::Bench {

// Times CONVERTIRSQL on INSERT statements with many literals, the shape that
// once made the conversion's time grow with the square of their number.
class ConversionBenchmark {
public:
    explicit ConversionBenchmark(int repeats);

    QList<ConversionFigures> measure(const QList<int>& literalCounts);

private:
    struct Statement {
        QString text;
        QString expected;
    };

    static Statement insertWithLiterals(int literals);
    ConversionFigures time(int literals);

    nkMySQL nk_;
    int repeats_;
};

} // namespace Tasquel::Bench
