/*
 * Builds INSERT statements with a chosen number of literals, times CONVERTIRSQL on each, and
 * checks the output against a lower-cased copy whose literals are left as written. measure calls
 * time once per requested count, in the given order. time builds the statement, keeps the best of
 * repeats_ runs and compares the last run's result. One nkMySQL instance serves every run.
 */
#include "ConversionBenchmark.h"

#include <QElapsedTimer>
#include <algorithm>
#include <limits>

namespace Tasquel::Bench {

// A repeat count of zero or less becomes one, so time always converts at least once and has a
// result to check.
ConversionBenchmark::ConversionBenchmark(int repeats) : repeats_(std::max(1, repeats))
{
}

QList<ConversionFigures> ConversionBenchmark::measure(const QList<int>& literalCounts)
{
    QList<ConversionFigures> figures;
    for (const int literals : literalCounts)
        figures.append(time(literals));
    return figures;
}

// Rows of two literals each, one of them with an escaped quote and one in
// double quotes, so that every kind of literal is passed over.
ConversionBenchmark::Statement ConversionBenchmark::insertWithLiterals(int literals)
{
    Statement statement{QStringLiteral("INSERT INTO Clientes (Id, Nombre, Ciudad) VALUES "),
                        QStringLiteral("insert into clientes (id, nombre, ciudad) values ")};
    // Each row carries two literals, so an odd count loses one: 5 gives two rows and four
    // literals, while 0 or 1 leaves only the VALUES header.
    for (int i = 0; i < literals / 2; ++i) {
        const QString separator = i == 0 ? QString() : QStringLiteral(", ");
        const QString values = QStringLiteral("'Ann''S %1', \"Lima %1\")").arg(i);
        statement.text += separator + QStringLiteral("(ID_%1, ").arg(i) + values;
        statement.expected += separator + QStringLiteral("(id_%1, ").arg(i) + values;
    }
    return statement;
}

ConversionFigures ConversionBenchmark::time(int literals)
{
    const Statement statement = insertWithLiterals(literals);
    ConversionFigures figures;
    // Reports the literals actually written: 7 becomes 6.
    figures.literals = literals / 2 * 2;
    figures.characters = statement.text.size();
    // Starting at the largest double lets the first run's time replace it through min.
    figures.milliseconds = std::numeric_limits<double>::max();
    QString result;
    for (int run = 0; run < repeats_; ++run) {
        QElapsedTimer clock;
        clock.start();
        result = nk_.CONVERTIRSQL(statement.text);
        figures.milliseconds = std::min(figures.milliseconds, clock.nsecsElapsed() / 1e6);
    }
    // The comparison is exact, so any difference in case or in a literal's text gives MISMATCH.
    figures.check = result == statement.expected ? QStringLiteral("OK") : QStringLiteral("MISMATCH");
    return figures;
}

} // namespace Tasquel::Bench
