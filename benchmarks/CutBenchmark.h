#pragma once

#include "CutFigures.h"
#include "tasquel/nkMySQL.h"

#include <QDir>
#include <QList>
#include <QStringList>
#include <functional>

namespace Tasquel::Bench {

// Times the script cutter on its own, against the naive cutting the script
// format describes, on generated script files of given sizes; each cut is
// set beside reading its file, the floor of any cutting.
class CutBenchmark {
public:
    // The scripts are written in `folder`.
    CutBenchmark(quint32 seed, int repeats, const QDir& folder);

    // Both ways on each of `comparedSizesMb`, checked against each other;
    // the script cutter alone on `largeSizeMb`.
    QList<CutFigures> measure(const QList<double>& comparedSizesMb, double largeSizeMb);

private:
    struct Script {
        QString path;
        int tables = 0;
        double readMilliseconds = 0;
        // The file's text as the structure update reads it.
        QString text;
    };
    using Cut = std::function<QStringList(const QString&)>;

    Script scriptOfSize(double megabytes);
    CutFigures time(const QString& method, const Script& script, const Cut& cut, QStringList& statements) const;
    // The best time of the repeated runs of `run`, in milliseconds.
    double bestOf(const std::function<void()>& run) const;
    static QStringList cutWithScriptCutter(const QString& text);

    nkMySQL nk_;
    quint32 seed_;
    int repeats_;
    QDir folder_;
};

} // namespace Tasquel::Bench
