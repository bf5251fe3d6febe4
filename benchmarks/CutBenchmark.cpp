#include "CutBenchmark.h"

#include "NaiveCutter.h"
#include "ScriptBuilder.h"
#include "TableGenerator.h"
#include "tasquel/ScriptCutter.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <limits>

namespace Tasquel::Bench {

CutBenchmark::CutBenchmark(quint32 seed, int repeats) : seed_(seed), repeats_(std::max(1, repeats))
{
}

QList<CutFigures> CutBenchmark::measure(const QList<double>& comparedSizesMb, double largeSizeMb)
{
    QList<CutFigures> figures;
    const Cut naive = [this](const QString& text) { return NaiveCutter(nk_).cut(text); };
    for (const double size : comparedSizesMb) {
        const Script script = scriptOfSize(size);
        QStringList byCutter;
        QStringList byNaive;
        CutFigures cutter = time(QStringLiteral("ScriptCutter"), script, cutWithScriptCutter, byCutter);
        CutFigures literal = time(QStringLiteral("GetToken"), script, naive, byNaive);
        cutter.check = literal.check = byCutter == byNaive ? QStringLiteral("OK") : QStringLiteral("MISMATCH");
        figures << cutter << literal;
    }
    if (largeSizeMb > 0) {
        const Script script = scriptOfSize(largeSizeMb);
        QStringList statements;
        CutFigures cutter = time(QStringLiteral("ScriptCutter"), script, cutWithScriptCutter, statements);
        cutter.check = cutter.statements == script.tables ? QStringLiteral("OK, one per table")
                                                           : QStringLiteral("MISMATCH with table count");
        figures << cutter;
    }
    return figures;
}

CutBenchmark::Script CutBenchmark::scriptOfSize(double megabytes) const
{
    const qsizetype bytes = qsizetype(megabytes * 1e6);
    TableGenerator generator(seed_);
    ScriptBuilder builder(QStringLiteral("Benchmark script of about %1 MB.").arg(megabytes));
    while (builder.text().size() < bytes)
        builder.add(generator.next());
    return Script{builder.textWithCrLf(), builder.tableCount()};
}

CutFigures CutBenchmark::time(const QString& method, const Script& script, const Cut& cut,
                              QStringList& statements) const
{
    std::fprintf(stderr, "cutting %.2f MB with %s...\n", double(script.text.size()) / 1e6, qUtf8Printable(method));
    double best = std::numeric_limits<double>::max();
    for (int i = 0; i < repeats_; ++i) {
        QElapsedTimer timer;
        timer.start();
        statements = cut(script.text);
        best = std::min(best, double(timer.nsecsElapsed()) / 1e6);
    }
    CutFigures figures;
    figures.megabytes = double(script.text.size()) / 1e6;
    figures.tables = script.tables;
    figures.method = method;
    figures.statements = int(statements.size());
    figures.milliseconds = best;
    return figures;
}

QStringList CutBenchmark::cutWithScriptCutter(const QString& text)
{
    QStringList statements;
    ScriptCutter cutter(text);
    while (const std::optional<QString> statement = cutter.next())
        statements.append(*statement);
    return statements;
}

} // namespace Tasquel::Bench
