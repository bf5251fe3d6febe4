/*
 * Predicts what update will run from a script. readScript reads and decodes the script,
 * ScriptCutter cuts it into statements, and nkMySQL::GetTabla marks the runnable ones by returning
 * a table name. Statements it leaves out, and CREATE statements the cutter passed over, become
 * "LINE: CREATE not run: why" texts sorted by line. report prints those texts and refuses a script
 * with nothing runnable.
 */
#include "ScriptPreview.h"

#include "CommandError.h"

#include "tasquel/Failure.h"
#include "tasquel/TextFileReader.h"
#include "tasquel/ScriptCutter.h"
#include "tasquel/nkMySQL.h"

#include <algorithm>

namespace Tasquel::Cli {

namespace {

// One message per reason. The trailing empty return covers a value outside the named cases.
QString why(SkippedCreate::Reason reason)
{
    switch (reason) {
    case SkippedCreate::Reason::FirstLine:
        return QStringLiteral("the file's first line and the line after one that ends in \";\" are never read; "
                              "put a blank or comment line before the statement");
    case SkippedCreate::Reason::NotAtLineStart:
        return QStringLiteral("a statement is read only where CREATE begins its line");
    case SkippedCreate::Reason::AfterEnd:
        return QStringLiteral("the reading stopped earlier, at a \";\" with nothing before it");
    }
    return QString();
}

// Read and decode failures become CommandError, so the command reports them like its own errors.
QString readScript(const QString& path)
{
    try {
        return ScriptCutter::withCrLf(TextFileReader::readAll(path));
    } catch (const Failure& failure) {
        throw CommandError(QStringLiteral("cannot read the script ") + failure.description());
    }
}

} // namespace

ScriptPreview::ScriptPreview(const QString& path, const QString& name) : name_(name.isEmpty() ? path : name)
{
    ScriptCutter script(readScript(path));
    nkMySQL library;
    QList<std::pair<int, QString>> skipped;
    while (std::optional<QString> statement = script.next()) {
        const QString table = library.GetTabla(*statement);
        // An empty name from GetTabla means the run will not act on the statement. An empty
        // statement is dropped without any message.
        if (!table.isEmpty()) {
            ++runnable_;
            tables_ += table;
        }
        else if (!statement->isEmpty())
            skipped.append({script.statementLine(), QStringLiteral("only CREATE TABLE statements are run")});
    }
    for (const SkippedCreate& create : script.skippedCreates())
        skipped.append({create.line, why(create.reason)});
    // The sort is stable, so on one line the statement's own message stays ahead of any
    // skipped-CREATE message, since it was appended first.
    std::stable_sort(skipped.begin(), skipped.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [line, reason] : skipped)
        skipped_.append(QStringLiteral("%1: CREATE not run: %2").arg(line).arg(reason));
}

void ScriptPreview::report(std::FILE* stream) const
{
    for (const QString& skipped : skipped_)
        std::fprintf(stream, "tasquel: %s:%s\n", name_.toUtf8().constData(), skipped.toUtf8().constData());
    std::fflush(stream);
    // The lines are flushed before the throw, so they appear ahead of the error that follows.
    if (runnable_ == 0)
        throw CommandError(name_ + QStringLiteral(" holds no CREATE TABLE statement to run"));
}

} // namespace Tasquel::Cli
