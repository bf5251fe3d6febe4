#pragma once

#include <QString>
#include <QStringList>
#include <cstdio>

namespace Tasquel::Cli {

// What update will make of its script, read beforehand exactly as the
// library will read it (the same reader, encoding and cutting): the CREATE
// statements it will pass over, which the library skips without a word, and
// whether anything is left to run at all.
class ScriptPreview {
public:
    // Reads the script at `path`, named `name` in messages (standard input
    // is read from a temporary file). Throws CommandError when it cannot be
    // read or decoded.
    explicit ScriptPreview(const QString& path, const QString& name = QString());

    // Writes a line for each CREATE statement that will not run to `stream`.
    // Throws CommandError when the script holds no statement to run.
    void report(std::FILE* stream) const;

    qsizetype skippedCount() const { return skipped_.size(); }
    // The tables the script's statements create or change, as written.
    const QStringList& tableNames() const { return tables_; }

private:
    QString name_;
    // "LINE: why", in the order of the file.
    QStringList skipped_;
    int runnable_ = 0;
    QStringList tables_;
};

} // namespace Tasquel::Cli
