/*
 * Parses the words, installs the timeouts and dispatches. Help, version, man page, completion and
 * the method list print to stdout and return Done. call invokes one library method by name and
 * prints its JSON result, and the four structure commands go to StructureCommand. Both of these
 * install an error presenter and a message box that answer through one AnswerPolicy, and they run
 * inside guarded, which turns library failures, lost connections and stopped runs into a stderr
 * report with FailureReported. A CommandError that reaches run becomes a "tasquel:" line and
 * CommandFailed.
 */
#include "Tool.h"

#include "AnsweringMessageBox.h"
#include "AnsweringPresenter.h"
#include "BashCompletion.h"
#include "CauseHint.h"
#include "CommandHelp.h"
#include "CommandError.h"
#include "CommandLine.h"
#include "ConnectionLost.h"
#include "ConnectionWatch.h"
#include "FailureTally.h"
#include "JsonResult.h"
#include "LibraryObject.h"
#include "ManPage.h"
#include "MethodCall.h"
#include "MethodCatalog.h"
#include "OpenedConnections.h"
#include "RunStopped.h"
#include "StopBeforeSending.h"
#include "StructureCommand.h"

#include "tasquel/ErrorDialogPresenter.h"
#include "tasquel/Failure.h"
#include "tasquel/QtMessageBox.h"
#include "tasquel/ConnectionString.h"
#include "tasquel/nkMySQL.h"

#include "automation/CallError.h"

#include <QApplication>

#include <unistd.h>

namespace Tasquel::Cli {

int Tool::run(const QStringList& words)
{
    try {
        const CommandLine line = CommandLine::parse(words);
        // Installed before the switch, so the timeouts hold for every command.
        line.timeouts().install();
        switch (line.command()) {
        case CommandLine::Command::Help:
            print(stdout,
                  line.helpTopic().isEmpty() ? CommandLine::usage() : CommandHelp::forCommand(line.helpTopic()));
            return Done;
        case CommandLine::Command::Version:
            print(stdout, CommandHelp::version() + u'\n');
            return Done;
        case CommandLine::Command::ManPage:
            print(stdout, ManPage::text());
            return Done;
        case CommandLine::Command::BashCompletion:
            print(stdout, BashCompletion::script());
            return Done;
        case CommandLine::Command::Methods:
            print(stdout, MethodCatalog(nkMySQL::staticMetaObject).listing() + u'\n');
            return Done;
        case CommandLine::Command::Call:
            return call(line);
        case CommandLine::Command::Update:
        case CommandLine::Command::Create:
        case CommandLine::Command::Sync:
        case CommandLine::Command::Copy:
            return structure(line);
        }
    } catch (const CommandError& error) {
        print(stderr, QStringLiteral("tasquel: ") + error.message() + u'\n');
    }
    // Reached after a CommandError, or when the command matches none of the cases.
    return CommandFailed;
}

int Tool::call(const CommandLine& line)
{
    const auto policy = answerPolicy(line);
    // call has no status line, so both hooks get a null one.
    const auto presenterHook = ErrorPresenter::install(answeringPresenter(policy, nullptr));
    const auto messageBoxHook = MessageBoxService::install(answeringMessageBox(policy, nullptr));
    return guarded(line.method(), nullptr, [&] {
        const LibraryObject library(line.byName());
        const MethodCatalog catalog(library.metaObject());
        // The method is resolved by name together with the counts of arguments and connection
        // strings.
        const MethodSignature& signature = catalog.resolve(line.method(), int(line.arguments().size()),
                                                           int(line.connectionStrings().size()));
        if (line.connectionStrings().isEmpty() && signature.connectionCount() > 0)
            print(stderr, CauseHint::forMissingConnection(line.method()) + u'\n');
        MethodCall call(signature, line.arguments());
        const OpenedConnections connections(line.connectionStrings());
        call.setConnections(connections);

        {
            // The block limits the watch to the invoke; the JSON is printed after it.
            const auto watch = StatementObserver::install(
                std::make_shared<ConnectionWatch>(std::make_shared<StopBeforeSending>(policy)));
            call.invoke(library.target());
        }
        print(stdout, QString::fromUtf8(JsonResult::text(call)) + u'\n');
        return policy->failuresReported() > 0 ? FailureReported : Done;
    });
}

int Tool::structure(const CommandLine& line)
{
    const auto statusLine = std::make_shared<StatusLine>(StatusLine::forStandardError());
    const auto policy = answerPolicy(line);
    const auto summary = std::make_shared<RunSummary>();
    const auto presenterHook =
        ErrorPresenter::install(std::make_shared<FailureTally>(summary, answeringPresenter(policy, statusLine)));
    const auto messageBoxHook = MessageBoxService::install(answeringMessageBox(policy, statusLine));
    StructureCommand command(line, policy, statusLine, summary);
    // run executes inside guarded, so a failure that StructureCommand rethrows after its JSON gets
    // the stderr report here.
    return guarded(line.commandName(), statusLine, [&] { return command.run(); });
}

int Tool::guarded(const QString& what, const std::shared_ptr<StatusLine>& statusLine,
                  const std::function<int()>& command)
{
    try {
        return command();
    } catch (const Failure& failure) {
        // A failure the library did not report itself: the command did not
        // end, so there are no final values to print.
        return unreported(what, statusLine, failure.number(), failure.description());
    } catch (const Automation::CallError& error) {
        // The same failure, when the library ran the call by name.
        return unreported(what, statusLine, error.number(), error.description());
    } catch (const ConnectionLost& lost) {
        // The status line is null for call, so it is cleared only for a structure command.
        if (statusLine)
            statusLine->clear();
        print(stderr, lost.report(what));
        return FailureReported;
    } catch (const RunStopped&) {
        if (statusLine)
            statusLine->clear();
        print(stderr, RunStopped::report(what));
        return FailureReported;
    }
}

int Tool::unreported(const QString& what, const std::shared_ptr<StatusLine>& statusLine, int number,
                     const QString& description)
{
    if (statusLine)
        statusLine->clear();
    // For example, what "update" with number 7 gives "tasquel: update failed" followed by "  error
    // 7: " and the masked description.
    print(stderr, QStringLiteral("tasquel: %1 failed\n  error %2: %3\n")
                      .arg(what)
                      .arg(number)
                      .arg(ConnectionString::masked(description)));
    return FailureReported;
}

std::shared_ptr<AnswerPolicy> Tool::answerPolicy(const CommandLine& line)
{
    // The --on-error choice wins; defaultPolicy applies only when none was given.
    return std::make_shared<AnswerPolicy>(line.answerPolicy().value_or(defaultPolicy()));
}

// With windows (main chose them) the user answers in the error dialog.
std::shared_ptr<ErrorPresenter> Tool::answeringPresenter(const std::shared_ptr<AnswerPolicy>& policy,
                                                         const std::shared_ptr<StatusLine>& statusLine)
{
    // The dialog stays null unless main created a QApplication; the presenter always gets stderr.
    const auto dialog = windowsChosen() ? std::make_shared<ErrorDialogPresenter>() : nullptr;
    return std::make_shared<AnsweringPresenter>(policy, statusLine, stderr, dialog);
}

std::shared_ptr<MessageBoxService> Tool::answeringMessageBox(const std::shared_ptr<AnswerPolicy>& policy,
                                                             const std::shared_ptr<StatusLine>& statusLine)
{
    const auto box = windowsChosen() ? std::make_shared<QtMessageBox>() : nullptr;
    return std::make_shared<AnsweringMessageBox>(policy, statusLine, stderr, box);
}

bool Tool::windowsChosen()
{
    // main creates a QApplication only when WindowChoice wanted windows, otherwise a plain
    // QCoreApplication.
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

AnswerPolicy Tool::defaultPolicy()
{
    // A window, when main chose one, asks whatever the policy.
    if (windowsChosen() || isatty(STDIN_FILENO))
        return AnswerPolicy::ask();
    // Nobody is there to answer: a pipeline wants the run to end at its
    // first failure, not to go on with the next step.
    return AnswerPolicy::stop();
}

void Tool::print(std::FILE* stream, const QString& text)
{
    // Each piece is flushed at once, so output on stdout and stderr appears in the order it was
    // printed.
    std::fputs(text.toUtf8().constData(), stream);
    std::fflush(stream);
}

} // namespace Tasquel::Cli
