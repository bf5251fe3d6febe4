#include "CommandRun.h"

#include <gtest/gtest.h>

namespace Tasquel::Cli {

namespace {

struct AnswerCase {
    QStringList options;
    QByteArray input;
    QStringList answers;
};

// A statement on no connection fails at the same step every time it runs,
// so every answer but Retry ends the call.
CommandRun failingCall(const QStringList& options, const QByteArray& input = {})
{
    return CommandRun::tasquel(QStringList{"call"} + options + QStringList{"CNNEXECUTE", "SELECT 1"}, input);
}

} // namespace

TEST(tasquelAnswers, EveryFailureIsAnsweredAsTheCommandLineSays)
{
    const QStringList tenRetries(10, QStringLiteral("Retry"));
    const AnswerCase cases[] = {
        {{"--on-error=ignore"}, {}, {"Ignore"}},
        {{"--on-error", "ABORT"}, {}, {"Abort"}},
        {{"--answers=retry,ignore"}, {}, {"Retry", "Ignore"}},
        {{"--answers=retry"}, {}, {"Retry", "Abort"}},
        {{"--on-error=ask"}, "x\nr\nignore\n", {"Retry", "Ignore"}},
        {{"--on-error=ask"}, {}, {"Abort"}},
        // A failure that never goes away must not keep a script running.
        {{"--on-error=retry"}, {}, tenRetries + QStringList{"Abort"}},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.options.join(u' ').toStdString());
        const CommandRun run = failingCall(c.options, c.input);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.answers(), c.answers) << run.err.toStdString();
        EXPECT_EQ(run.err.count("Error(91)"), c.answers.size());
        // The call ran to its end, so its arguments are there.
        EXPECT_EQ(run.json().value("args").toObject().value("sSQL"), QJsonValue("SELECT 1"));
    }
}

// Without a terminal nobody could answer, so the run ends at the first
// failure, as --on-error=stop says: no final values are printed.
TEST(tasquelAnswers, StopAndTheDefaultWithoutATerminalEndTheRunAtTheFirstFailure)
{
    for (const QStringList& options : {QStringList{}, QStringList{"--on-error=stop"}}) {
        SCOPED_TRACE(options.join(u' ').toStdString());
        const CommandRun run = failingCall(options);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.answers(), QStringList()) << run.err.toStdString();
        EXPECT_EQ(run.err.count("Error(91)"), 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.endsWith("tasquel: CNNEXECUTE stopped at its first failure (--on-error=stop)\n"
                                     "  Nothing more was sent; statements sent before it stay done.\n"))
            << run.err.toStdString();
        EXPECT_EQ(run.out.toStdString(), "");
    }
}

TEST(tasquelAnswers, AskingShowsTheQuestionOnStandardError)
{
    const CommandRun run = failingCall({"--on-error=ask"}, "i\n");
    EXPECT_TRUE(run.err.contains("[A]bort, [R]etry, [I]gnore? \nAnswer: Ignore\n")) << run.err.toStdString();
}

TEST(tasquelAnswers, AFailureShowsTheDialogsLinesAndTheTrace)
{
    const CommandRun run = failingCall({"--on-error=abort"});
    EXPECT_EQ(run.err.toStdString(), "tasquel: call CNNEXECUTE: no connection given; its connection parameters "
                                     "need --odbc CONN\n"
                                     "Tasquel:\n"
                                     "Linea(0)\n"
                                     "Error(91)\n"
                                     "Object variable not set\n"
                                     "\n"
                                     "Trace:\n"
                                     "  1  nkMySQL:CNNEXECUTE(SELECT 1)\n"
                                     "Answer: Abort\n");
}

// A statement's line ends stay in its trace entry, shown, so that each entry
// keeps to its numbered line.
TEST(tasquelAnswers, TraceEntriesShowTheirLineEnds)
{
    const CommandRun run = CommandRun::tasquel({"call", "--on-error=abort", "CNNEXECUTE", "SELECT\r\n1"});
    EXPECT_TRUE(run.err.contains("  1  nkMySQL:CNNEXECUTE(SELECT\\r\\n1)\n")) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains(u'\r'));
}

} // namespace Tasquel::Cli
