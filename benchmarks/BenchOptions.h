#pragma once

#include <QList>
#include <QString>

class QCoreApplication;

namespace Tasquel::Bench {

// The command line of tasquel-bench.
class BenchOptions {
public:
    // Exits with usage on --help or on a value it cannot read.
    static BenchOptions parse(const QCoreApplication& application);

    QList<int> tableCounts;
    int rounds = 0;
    // Rounds for largeTables tables or more, whose every round takes minutes.
    int largeRounds = 0;
    static constexpr int largeTables = 2000;
    int roundsFor(int tables) const { return tables >= largeTables ? largeRounds : rounds; }
    QList<double> comparedCutSizesMb;
    double cutSizeMb = 0;
    int cutRepeats = 0;
    quint32 seed = 0;
    QString connectionString;
    QString socket;
    QString client;
    QString database;
    QString folder;
    bool skipUpdate = false;
    bool skipCut = false;
};

} // namespace Tasquel::Bench
