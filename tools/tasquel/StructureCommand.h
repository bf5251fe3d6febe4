#pragma once

#include "AnswerPolicy.h"
#include "RunSummary.h"
#include "StatementPrinter.h"
#include "StatusLine.h"

#include <memory>

namespace Tasquel {
class nkMySQL;
} // namespace Tasquel

namespace Tasquel::Cli {

class CommandLine;
class OpenedConnections;

// Runs one of the commands that bring table structures into step (update,
// create, sync, copy): opens the connections first, watches the statements
// the library sends (echo, dry run), shows the progress of a script, and
// ends with a one-line summary on standard error.
class StructureCommand {
public:
    StructureCommand(const CommandLine& line, std::shared_ptr<AnswerPolicy> policy,
                     std::shared_ptr<StatusLine> statusLine, std::shared_ptr<RunSummary> summary);

    // Returns the exit status. Throws CommandError for a connection that does
    // not open, an unknown encoding, or a statement file or script that cannot
    // be read or holds nothing to run; a Failure the library lets through
    // passes on to the caller.
    int run();

private:
    // Whether the method did its work; false when it refused to start.
    // Of update: the scripts, applied in order until one cannot run.
    bool runMethod(nkMySQL& library, const OpenedConnections& connections, QString& statement,
                   const QStringList& scripts);
    // The tables create, sync and copy work on, for the summary.
    void noteTable(nkMySQL& library, QString statement) const;
    // runWithSummary, with the statements watched (echo, dry run) and the
    // progress shown for as long as it runs, whichever way it ends.
    bool runWatched(const OpenedConnections& connections, QString& statement, const QStringList& scripts);
    // runMethod; when a failure escapes the library, the JSON summary still
    // ends the output before the failure passes on.
    bool runWithSummary(nkMySQL& library, const OpenedConnections& connections, QString& statement,
                        const QStringList& scripts);
    QStringList connectionStrings() const;
    // The statement of create, from --sql or --file; empty for the others.
    // Throws CommandError when it is not one CREATE TABLE statement.
    QString createStatement();
    QString readStatementFile() const;
    // --encoding, for every file read from here on.
    void chooseEncoding() const;
    // Of update: reports what the script holds that will not run.
    void previewScript(const QString& script, const QString& name);
    // An English line before the library's own report, where the cause of
    // its failure is plain beforehand.
    void printCauseHints() const;
    void printSummary(bool done) const;
    // What was held back in a dry run, else how many changes were sent.
    QString changesPart() const;
    int exitStatus(bool done) const;
    void printJson(int exitStatus) const;

    const CommandLine& line_;
    std::shared_ptr<AnswerPolicy> policy_;
    std::shared_ptr<StatusLine> statusLine_;
    std::shared_ptr<StatementPrinter> printer_;
    std::shared_ptr<RunSummary> summary_;
    qsizetype skippedCreates_ = 0;
    // Of update and create: the tables the statements name.
    QStringList scriptTables_;
};

} // namespace Tasquel::Cli
