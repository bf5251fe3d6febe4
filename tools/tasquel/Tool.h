#pragma once

#include "AnswerPolicy.h"
#include "StatusLine.h"

#include <QStringList>
#include <functional>
#include <memory>

namespace Tasquel {
class ErrorPresenter;
class Failure;
class MessageBoxService;
} // namespace Tasquel

namespace Tasquel::Cli {

class CommandLine;

// The tasquel command: reads the command line, runs it and gives the exit
// status. Everything for the user goes to stdout (the JSON of a call, the
// statements of a structure command, help, the method list); failures,
// messages, progress and summaries go to stderr.
class Tool {
public:
    enum ExitStatus {
        Done = 0,
        FailureReported = 1,  // the command ran, but the user was told of a failure
        CommandFailed = 2,    // bad usage, a connection that does not open, or nothing done
        DifferencesFound = 3, // --check: the database is not in step
        CreatesSkipped = 4,   // update: the script holds CREATE statements that are not run
    };

    // `words` without the program's name.
    static int run(const QStringList& words);

private:
    static int call(const CommandLine& line);
    static int structure(const CommandLine& line);
    // Runs `command`; a failure that escapes the library's own reporting is
    // written after the status line is cleared, and gives FailureReported.
    static int guarded(const QString& what, const std::shared_ptr<StatusLine>& statusLine,
                       const std::function<int()>& command);
    // Reports a failure that escaped the library's own reporting.
    static int unreported(const QString& what, const std::shared_ptr<StatusLine>& statusLine, int number,
                          const QString& description);
    static std::shared_ptr<AnswerPolicy> answerPolicy(const CommandLine& line);
    // The error dialog and the message box of a run: both answer through
    // `policy`. The command installs them for as long as it runs.
    static std::shared_ptr<ErrorPresenter> answeringPresenter(const std::shared_ptr<AnswerPolicy>& policy,
                                                              const std::shared_ptr<StatusLine>& statusLine);
    static std::shared_ptr<MessageBoxService> answeringMessageBox(const std::shared_ptr<AnswerPolicy>& policy,
                                                                  const std::shared_ptr<StatusLine>& statusLine);
    // Whether main chose windows: the user answers in them.
    static bool windowsChosen();
    static AnswerPolicy defaultPolicy();
    static void print(std::FILE* stream, const QString& text);
};

} // namespace Tasquel::Cli
