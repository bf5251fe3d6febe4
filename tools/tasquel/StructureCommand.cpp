/*
 * Runs the update, create, sync and copy commands: `run` fixes the encoding and lock timeout,
 * builds the create statement or previews the update scripts, opens every connection, checks
 * server case, then calls the library method with statement and progress hooks installed. The
 * StatementPrinter made in the constructor counts statements sent, changes sent and statements
 * held back. The AnswerPolicy counts failures reported, and the preview steps fill skippedCreates_
 * and scriptTables_. Those counts feed the summary line on stderr, the optional compact JSON on
 * stdout and the exit status, so they are read only after the method has returned.
 */
#include "StructureCommand.h"

#include "CauseHint.h"
#include "CommandError.h"
#include "CommandLine.h"
#include "ConnectionLost.h"
#include "ConnectionWatch.h"
#include "CreateStatementCheck.h"
#include "OpenedConnections.h"
#include "ScriptInput.h"
#include "ScriptPreview.h"
#include "RunStopped.h"
#include "ServerCasePreflight.h"
#include "StopBeforeSending.h"
#include "TerminalProgress.h"
#include "Tool.h"

#include "tasquel/Failure.h"
#include "tasquel/ConnectionString.h"
#include "tasquel/TextEncoding.h"
#include "tasquel/TextFileReader.h"
#include "tasquel/ScratchTableLock.h"
#include "tasquel/nkMySQL.h"

#include <QFileInfo>
#include <QJsonDocument>

namespace Tasquel::Cli {

namespace {

// Adds a bare "s" unless the count is one: counted(1, "change") gives "1 change", counted(0,
// "change") gives "0 changes".
QString counted(int count, const QString& noun)
{
    return QStringLiteral("%1 %2%3").arg(count).arg(noun, count == 1 ? QString() : QStringLiteral("s"));
}

} // namespace

// printer_ is given statusLine_ rather than the parameter, which has already been moved from; this
// relies on statusLine_ being declared before printer_.
StructureCommand::StructureCommand(const CommandLine& line, std::shared_ptr<AnswerPolicy> policy,
                                   std::shared_ptr<StatusLine> statusLine, std::shared_ptr<RunSummary> summary)
    : line_(line), policy_(std::move(policy)), statusLine_(std::move(statusLine)),
      printer_(std::make_shared<StatementPrinter>(line.echoSql(), line.dryRun(), statusLine_)),
      summary_(std::move(summary))
{
    if (line.echo() == CommandLine::Echo::Changes)
        printer_->echoChangesOnly();
    // The printer reports into the same RunSummary that the JSON output and the failure handler
    // use.
    printer_->reportTo(summary_);
}

int StructureCommand::run()
{
    // Comes first so that the chosen encoding holds for the statement file and for the scripts
    // read by the preview below.
    chooseEncoding();
    // The timeout is set on ScratchTableLock itself, not on this command, so it holds for the rest
    // of the process.
    if (line_.lockTimeout())
        ScratchTableLock::setTimeout(*line_.lockTimeout());
    QString statement = createStatement();
    const bool update = line_.command() == CommandLine::Command::Update;
    // Only update takes script paths; for the other commands the list is empty and the preview
    // loop does not run.
    const ScriptInput scripts(update ? line_.arguments() : QStringList());
    // Pairs path i with argument i, so ScriptInput must keep one path per argument in the same
    // order; the argument is passed as the name to show.
    for (qsizetype i = 0; i < scripts.paths().size(); ++i)
        previewScript(scripts.paths().at(i), line_.arguments().at(i));
    // update and create open their own connection from the string; opening
    // it here first turns a wrong string into a usage error with the
    // driver's message, as for the other commands.
    const OpenedConnections connections(connectionStrings());
    // The check uses the first opened connection and the tables gathered by createStatement or
    // previewScript, so it must come after both.
    if (update || line_.command() == CommandLine::Command::Create)
        ServerCasePreflight::require(connections.forParameter(0), scriptTables_);
    printCauseHints();
    const bool done = runWatched(connections, statement, scripts.paths());
    // Clears the progress line so the summary does not land on top of it.
    statusLine_->clear();
    printSummary(done);
    // The status is worked out before the JSON so that the JSON can carry it.
    const int status = exitStatus(done);
    if (line_.jsonSummary())
        printJson(status);
    return status;
}

// A destination given on the command line goes last, after the connection strings.
QStringList StructureCommand::connectionStrings() const
{
    QStringList strings = line_.connectionStrings();
    if (line_.destinationConnection())
        strings.append(*line_.destinationConnection());
    return strings;
}

bool StructureCommand::runMethod(nkMySQL& library, const OpenedConnections& connections, QString& statement,
                                 const QStringList& scripts)
{
    // Update and create hand the library the first connection string; sync and copy hand it the
    // opened connections and the first two arguments.
    QString connectionString = line_.connectionStrings().first();
    QStringList words = line_.arguments();
    // Without --dest-odbc both parameters get the same connection object.
    Connection source = connections.forParameter(0);
    Connection destination = connections.forParameter(1);
    switch (line_.command()) {
    case CommandLine::Command::Update:
        // Stops at the first script the library refuses, so later scripts are not run; with no
        // scripts at all the result is true.
        for (QString script : scripts) {
            if (!library.ActualizarEstructura(connectionString, script))
                return false;
        }
        return true;
    case CommandLine::Command::Create:
        return library.CreateTable(connectionString, statement);
    case CommandLine::Command::Sync:
        // Its result says nothing: it is false whether or not the tables
        // were brought into step.
        library.SincronizarEstructuras(source, destination, words[0], words[1]);
        return true;
    case CommandLine::Command::Copy:
        // As with sync, the call's result is not used and the command counts as done.
        library.CrearTabla(source, destination, words[0], words[1]);
        return true;
    default:
        return false;
    }
}

bool StructureCommand::runWatched(const OpenedConnections& connections, QString& statement,
                                  const QStringList& scripts)
{
    // Each statement goes through ConnectionWatch to StopBeforeSending, which holds policy_ and
    // printer_; the printer is what later supplies the sent and held-back counts. Both handles
    // live in locals, so the hooks last for this call.
    const auto watch = StatementObserver::install(
        std::make_shared<ConnectionWatch>(std::make_shared<StopBeforeSending>(policy_, printer_)));
    const auto progress = UpdateProgress::install(std::make_shared<TerminalProgress>(statusLine_, summary_));
    nkMySQL library;
    // Recorded before the method runs, so a JSON summary written after a failure still names the
    // table.
    noteTable(library, statement);
    return runWithSummary(library, connections, statement, scripts);
}

bool StructureCommand::runWithSummary(nkMySQL& library, const OpenedConnections& connections, QString& statement,
                                      const QStringList& scripts)
{
    try {
        return runMethod(library, connections, statement, scripts);
    } catch (const Failure& failure) {
        // Only a Failure is stored in the summary, with its description passed through
        // ConnectionString::masked; the other two are reported by Tool::guarded.
        summary_->failure(failure.number(), ConnectionString::masked(failure.description()));
        if (line_.jsonSummary())
            printJson(Tool::FailureReported);
        // Rethrown so that Tool::guarded writes the stderr report and returns FailureReported;
        // run's summary line and exit status are skipped on this path.
        throw;
    } catch (const ConnectionLost&) {
        if (line_.jsonSummary())
            printJson(Tool::FailureReported);
        throw;
    } catch (const RunStopped&) {
        if (line_.jsonSummary())
            printJson(Tool::FailureReported);
        throw;
    }
}

QString StructureCommand::createStatement()
{
    if (line_.command() != CommandLine::Command::Create)
        return QString();
    // --sql wins when both are given; readStatementFile expects --file to be set otherwise.
    QString statement = line_.sqlText() ? *line_.sqlText() : readStatementFile();
    CreateStatementCheck::require(statement);
    // A temporary library object names the one table, which becomes the list ServerCasePreflight
    // checks.
    scriptTables_ = QStringList{nkMySQL().GetTabla(statement)};
    return statement;
}

QString StructureCommand::readStatementFile() const
{
    const QString path = *line_.sqlFile();
    // "-" is not a file on disk, so there is no file hint to look for.
    if (path != ScriptInput::standardInput) {
        if (const std::optional<QString> hint = CauseHint::forScriptFile(path))
            throw CommandError(QStringLiteral("--file: ") + *hint);
    }
    // Read as the library reads its scripts; "-" is standard input.
    const ScriptInput file(QStringList{path});
    try {
        return TextFileReader::readAll(file.paths().first());
    } catch (const Failure& failure) {
        // Turned into a CommandError so that Tool::run prints it as a usage failure and returns
        // CommandFailed.
        throw CommandError(QStringLiteral("--file: cannot read ") + failure.description());
    }
}

// Set for the whole process: the library reads the script itself.
void StructureCommand::chooseEncoding() const
{
    // With no --encoding nothing is chosen; an empty value is refused without asking TextEncoding.
    if (line_.encoding() && (line_.encoding()->isEmpty() || !TextEncoding::choose(*line_.encoding())))
        throw CommandError(QStringLiteral("--encoding: unknown encoding '%1'").arg(*line_.encoding()));
}

// The library skips what it does not take as statements without a word;
// the user hears of it before anything is sent.
void StructureCommand::previewScript(const QString& script, const QString& name)
{
    // A missing file is for the library to report, as it always has.
    if (!QFileInfo(script).isFile())
        return;
    const ScriptPreview preview(script, name);
    // Counts and table names add up across every script of the run.
    preview.report(stderr);
    skippedCreates_ += preview.skippedCount();
    scriptTables_ += preview.tableNames();
}

// Prints at most one hint: the first script, in argument order, that has one (standard input
// skipped); otherwise, except for copy, a hint about the first connection string.
void StructureCommand::printCauseHints() const
{
    std::optional<QString> hint;
    if (line_.command() == CommandLine::Command::Update) {
        for (const QString& script : line_.arguments()) {
            if (script == ScriptInput::standardInput)
                continue;
            hint = CauseHint::forScriptFile(script);
            if (hint) {
                hint = QStringLiteral("tasquel: update: ") + *hint;
                break;
            }
        }
    }
    if (!hint && line_.command() != CommandLine::Command::Copy)
        hint = CauseHint::forDatabaseKey(line_.commandName(), line_.connectionStrings().first());
    if (hint)
        std::fprintf(stderr, "%s\n", hint->toUtf8().constData());
}

void StructureCommand::noteTable(nkMySQL& library, QString statement) const
{
    // Create takes its table from the statement, sync and copy from the second argument; update
    // records nothing here, because TerminalProgress records each table as the script reaches it.
    if (line_.command() == CommandLine::Command::Create)
        summary_->tableSeen(library.GetTabla(statement));
    else if (line_.command() != CommandLine::Command::Update)
        summary_->tableSeen(line_.arguments().at(1));
}

// "tasquel: update done: 71 statements sent, 8 changes"
void StructureCommand::printSummary(bool done) const
{
    // For example "tasquel: create not done: 1 statement sent, 0 changes", with ", 2 failures
    // reported" appended when the policy counted two.
    QString summary = QStringLiteral("tasquel: %1 %2: %3 sent, %4")
                          .arg(line_.commandName(), done ? QStringLiteral("done") : QStringLiteral("not done"),
                               counted(printer_->sent(), QStringLiteral("statement")), changesPart());
    if (policy_->failuresReported() > 0)
        summary += QStringLiteral(", ") + counted(policy_->failuresReported(), QStringLiteral("failure"))
                   + QStringLiteral(" reported");
    std::fprintf(stderr, "%s\n", summary.toUtf8().constData());
    std::fflush(stderr);
}

QString StructureCommand::changesPart() const
{
    // --check takes precedence over --dry-run; for example, three statements held back give "3
    // held back (check: the database differs)".
    if (line_.check()) {
        return QStringLiteral("%1 held back (check: %2)")
            .arg(printer_->heldBack())
            .arg(printer_->heldBack() > 0 ? QStringLiteral("the database differs") : QStringLiteral("no differences"));
    }
    if (line_.dryRun())
        return QStringLiteral("%1 held back (dry run)").arg(printer_->heldBack());
    return counted(printer_->changesSent(), QStringLiteral("change"));
}

void StructureCommand::printJson(int exitStatus) const
{
    // Field order is statements sent, changes sent, statements held back, then the exit status.
    const RunSummary::Counts counts{printer_->sent(), printer_->changesSent(), printer_->heldBack(), exitStatus};
    const QJsonObject summary = summary_->json(line_.commandName(), counts);
    // Written as one compact line on stdout and flushed, so it ends the standard output.
    std::fprintf(stdout, "%s\n", QJsonDocument(summary).toJson(QJsonDocument::Compact).constData());
    std::fflush(stdout);
}

// Checks run in a fixed order and the first match wins: not done gives 2, reported failures 1,
// skipped CREATE statements 4, and differences under --check 3. A check run with differences and
// skipped creates therefore exits with 4.
int StructureCommand::exitStatus(bool done) const
{
    if (!done)
        return Tool::CommandFailed;
    if (policy_->failuresReported() > 0)
        return Tool::FailureReported;
    if (skippedCreates_ > 0)
        return Tool::CreatesSkipped;
    if (line_.check() && printer_->heldBack() > 0)
        return Tool::DifferencesFound;
    return Tool::Done;
}

} // namespace Tasquel::Cli
