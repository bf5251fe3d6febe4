#pragma once

#include "CutFigures.h"
#include "tasquel/nkMySQL.h"

#include <QList>
#include <QStringList>
#include <functional>

namespace Tasquel::Bench {

// Times the script cutter on its own, against the naive cutting the script
// format describes, on generated scripts of given sizes.
class CutBenchmark {
public:
    CutBenchmark(quint32 seed, int repeats);

    // Both ways on each of `comparedSizesMb`, checked against each other;
    // the script cutter alone on `largeSizeMb`.
    QList<CutFigures> measure(const QList<double>& comparedSizesMb, double largeSizeMb);

private:
    struct Script {
        QString text;
        int tables = 0;
    };
    using Cut = std::function<QStringList(const QString&)>;

    Script scriptOfSize(double megabytes) const;
    CutFigures time(const QString& method, const Script& script, const Cut& cut, QStringList& statements) const;
    static QStringList cutWithScriptCutter(const QString& text);

    nkMySQL nk_;
    quint32 seed_;
    int repeats_;
};

} // namespace Tasquel::Bench
