/*
 * Generates scripts of given sizes, writes them to a folder, reads them back through
 * NKFile2String, and times cutting them into statements with ScriptCutter and with NaiveCutter.
 * measure calls scriptOfSize, then time once per method. time wraps the cut in bestOf, which keeps
 * the smallest of repeats_ wall times. On the compared sizes the two cutters' statement lists are
 * checked against each other. On the large size ScriptCutter runs alone and its count is checked
 * against the number of tables written.
 */
#include "CutBenchmark.h"

#include "NaiveCutter.h"
#include "ScriptBuilder.h"
#include "TableGenerator.h"
#include "tasquel/ScriptCutter.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <limits>
#include <stdexcept>

namespace Tasquel::Bench {

CutBenchmark::CutBenchmark(quint32 seed, int repeats, const QDir& folder)
    : seed_(seed), repeats_(std::max(1, repeats)), folder_(folder)
{
}

QList<CutFigures> CutBenchmark::measure(const QList<double>& comparedSizesMb, double largeSizeMb)
{
    QList<CutFigures> figures;
    // The naive cut also gets the text after withCrLf, so both cutters see the same line breaks
    // and their lists can be compared whole.
    const Cut naive = [this](const QString& text) { return NaiveCutter(nk_).cut(ScriptCutter::withCrLf(text)); };
    for (const double size : comparedSizesMb) {
        const Script script = scriptOfSize(size);
        QStringList byCutter;
        QStringList byNaive;
        CutFigures cutter = time(QStringLiteral("ScriptCutter"), script, cutWithScriptCutter, byCutter);
        CutFigures literal = time(QStringLiteral("GetToken"), script, naive, byNaive);
        // Both rows share one check, since it states whether the two lists agree rather than a
        // property of either.
        cutter.check = literal.check = byCutter == byNaive ? QStringLiteral("OK") : QStringLiteral("MISMATCH");
        figures << cutter << literal;
    }
    // A large size of zero or less skips the large run.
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

// Written with line feeds, as scripts made on Linux are, and read back the
// way the structure update reads its file.
CutBenchmark::Script CutBenchmark::scriptOfSize(double megabytes)
{
    // 2.5 MB gives 2,500,000 characters; whole tables are added until the text reaches that, so
    // the script ends a little past the target.
    const qsizetype characters = qsizetype(megabytes * 1e6);
    TableGenerator generator(seed_);
    ScriptBuilder builder(QStringLiteral("Benchmark script of about %1 MB.").arg(megabytes));
    while (builder.text().size() < characters)
        builder.add(generator.next());
    Script script;
    script.path = folder_.filePath(QStringLiteral("cut-%1-mb.sql").arg(megabytes));
    script.tables = builder.tableCount();
    builder.writeTo(script.path);
    // The read is repeated like the cut and its best time kept; script.text holds what the last
    // read returned.
    script.readMilliseconds = bestOf([&] { script.text = nk_.NKFile2String(script.path); });
    // Cutting a text that differs from the one written would make both checks meaningless, so the
    // run stops here.
    if (script.text != builder.text())
        throw std::runtime_error("the script read back differs from the one written: " + script.path.toStdString());
    return script;
}

CutFigures CutBenchmark::time(const QString& method, const Script& script, const Cut& cut,
                              QStringList& statements) const
{
    std::fprintf(stderr, "cutting %.2f MB with %s...\n", double(script.text.size()) / 1e6, qUtf8Printable(method));
    CutFigures figures;
    figures.megabytes = double(script.text.size()) / 1e6;
    figures.tables = script.tables;
    figures.method = method;
    figures.readMilliseconds = script.readMilliseconds;
    // statements ends holding the last run's list, which measure compares or counts.
    figures.milliseconds = bestOf([&] { statements = cut(script.text); });
    figures.statements = int(statements.size());
    return figures;
}

double CutBenchmark::bestOf(const std::function<void()>& run) const
{
    double best = std::numeric_limits<double>::max();
    for (int i = 0; i < repeats_; ++i) {
        QElapsedTimer timer;
        timer.start();
        run();
        best = std::min(best, double(timer.nsecsElapsed()) / 1e6);
    }
    return best;
}

// As the structure update cuts the text it has read.
QStringList CutBenchmark::cutWithScriptCutter(const QString& text)
{
    QStringList statements;
    ScriptCutter cutter(ScriptCutter::withCrLf(text));
    // Stops at the first empty optional, the cutter's end of text.
    while (const std::optional<QString> statement = cutter.next())
        statements.append(*statement);
    return statements;
}

} // namespace Tasquel::Bench
