#pragma once

#include "AnswerPolicy.h"

#include <QStringList>
#include <memory>

class CommandLine;

// The tasquel command: reads the command line, runs it and gives the exit
// status. Everything for the user goes to stdout (the JSON of a call, help,
// the method list); failures and messages go to stderr.
class Tool {
public:
    enum ExitStatus {
        Done = 0,
        FailureReported = 1, // the call ran, but the user was told of a failure
        CommandFailed = 2,   // bad usage, or a connection that does not open
    };

    // `words` without the program's name.
    static int run(const QStringList& words);

private:
    static int call(const CommandLine& line);
    static int invoke(const CommandLine& line);
    // Both the error dialog and the message box answer through `policy`.
    static void installAnswering(const std::shared_ptr<AnswerPolicy>& policy);
    static AnswerPolicy defaultPolicy();
    static void print(std::FILE* stream, const QString& text);
};
