/*
 * Checks Procedure, which puts an "owner:name(arguments)" entry on the ModError trace when
 * constructed and takes it off when its run ends. Inside run, step(line, body) catches a Failure
 * and asks the installed ErrorPresenter for an answer. Retry runs the same step again, Ignore
 * carries on after the step, and Abort ends the body and makes run return the result held then.
 * test(line, body) behaves the same way, but an ignored failure makes it return true. The tests
 * also cover nested procedures, exceptions that pass through, argument capture on entry and
 * ErrorReport::text. SetUp and TearDown both require an empty trace.
 */
#include "tasquel/ErrorReport.h"
#include "errortrace/ModError.h"
#include "errortrace/Procedure.h"
#include "tasquel/Connection.h"
#include "tasquel/ConnectionString.h"
#include "tasquel/Failure.h"
#include "platform/tasquel/grid/FlexGrid.h"

#include "tests/fixtures/RecordingMessageBox.h"
#include "tests/fixtures/ScriptedPresenter.h"
#include "tests/fixtures/TestServer.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

namespace Tasquel {

namespace {

const QString owner = QStringLiteral("Prueba");

class ProcedureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Asserting here makes a trace left by an earlier test fail before this test runs, instead
        // of being blamed on it.
        ASSERT_TRUE(ModError::traceAbsent()) << "a previous test left the trace behind";
    }
    void TearDown() override
    {
        // Whatever way a procedure ended, it must have left the trace.
        EXPECT_TRUE(ModError::traceAbsent()) << ModError::traceEntries().join(u" | "_qs).toStdString();
    }

    // The presenter of this test, giving `answers` in order.
    std::shared_ptr<ScriptedPresenter> answering(QList<Answer> answers)
    {
        auto presenter = std::make_shared<ScriptedPresenter>(std::move(answers));
        // Assigning lets go of any presenter this fixture installed before, so the newest one is
        // current.
        presenterHook = ErrorPresenter::install(presenter);
        return presenter;
    }

    // Replaces the message box for the whole test, so no real box is shown.
    ScopedHook<MessageBoxService> boxHook = MessageBoxService::install(std::make_shared<RecordingMessageBox>());
    ScopedHook<ErrorPresenter> presenterHook;
};

TEST_F(ProcedureTest, EntersItsDescriptorOnConstructionAndLeavesOnEveryReturn)
{
    {
        Procedure p(owner, u"Muestra"_qs, {u"x"_qs, 3, true});
        // The text, the integer and the flag are written as x, 3 and True.
        EXPECT_EQ(ModError::sProcedimiento(), u"Prueba:Muestra(x,3,True)"_qs);
        EXPECT_EQ(ModError::traceEntries(), QStringList{u"Prueba:Muestra(x,3,True)"_qs});
    }
    EXPECT_TRUE(ModError::traceAbsent());

    {
        Procedure p(owner, u"SinValores"_qs, {});
        EXPECT_EQ(ModError::traceEntries(), QStringList{u"Prueba:SinValores()"_qs});
        // An early return from the body, and a scope left without run().
        p.run([&] { return; });
        // run leaves the trace when its body returns, even while p is still in scope.
        EXPECT_TRUE(ModError::traceAbsent());
    }

    // A failure outside any step passes through and still leaves the trace.
    EXPECT_THROW(
        {
            Procedure p(owner, u"Lanza"_qs, {});
            p.run([&] { throw Failure(13, u"Type mismatch"_qs); });
        },
        Failure);
}

TEST_F(ProcedureTest, RetryRunsTheSameStepAgain)
{
    // One Retry for each of the three failures; the fourth attempt succeeds.
    auto presenter = answering({Answer::Retry, Answer::Retry, Answer::Retry});
    int attempts = 0;
    int result = 0;
    Procedure p(owner, u"Reintenta"_qs, {u"a"_qs});
    p.run(result, [&] {
        p.step(100, [&] {
            // Attempts 1 to 3 throw, and attempt 4 sets result to 4.
            if (++attempts <= 3)
                throw Failure(11, u"Division by zero"_qs);
            result = attempts;
        });
    });

    EXPECT_EQ(result, 4);
    ASSERT_EQ(presenter->reports.size(), 3);
    for (const ErrorReport& report : presenter->reports) {
        EXPECT_EQ(report.line(), 100);
        EXPECT_EQ(report.number(), 11);
        EXPECT_EQ(report.description(), u"Division by zero"_qs);
        // Each report carries the step's line, the failure's number and description, and the trace
        // as it stood.
        EXPECT_EQ(report.trace(), QStringList{u"Prueba:Reintenta(a)"_qs});
    }
    // lRespuesta keeps the last answer given.
    EXPECT_EQ(ModError::lRespuesta(), Answer::Retry);
}

TEST_F(ProcedureTest, IgnoreCarriesOnAfterTheFailedStep)
{
    auto presenter = answering({Answer::Ignore});
    bool restOfStep = false;
    bool nextStep = false;
    Procedure p(owner, u"Ignora"_qs, {});
    p.run([&] {
        p.step(100, [&] {
            throw Failure(5, u"Invalid procedure call or argument"_qs);
            // Never reached: the throw ends the step's body, and Ignore resumes at the next step.
            restOfStep = true;
        });
        p.step(200, [&] { nextStep = true; });
    });
    EXPECT_FALSE(restOfStep);
    EXPECT_TRUE(nextStep);
    EXPECT_EQ(presenter->reports.size(), 1);
    EXPECT_EQ(ModError::lRespuesta(), Answer::Ignore);
}

TEST_F(ProcedureTest, AnIgnoredFailedTestTakesTheGuardedBranch)
{
    auto presenter = answering({Answer::Ignore});
    bool guarded = false;
    bool alternative = false;
    bool plainFalse = true;
    Procedure p(owner, u"Prueba"_qs, {});
    p.run([&] {
        // The failing test is ignored, so it returns true and the guarded branch runs.
        if (p.test(300, [&]() -> bool { throw Failure(94, u"Invalid use of Null"_qs); }))
            guarded = true;
        else
            alternative = true;
        // Without a failure, test returns what its body returns.
        plainFalse = p.test(400, [] { return false; });
    });
    EXPECT_TRUE(guarded);
    EXPECT_FALSE(alternative);
    EXPECT_FALSE(plainFalse);
    ASSERT_EQ(presenter->reports.size(), 1);
    EXPECT_EQ(presenter->reports.at(0).line(), 300);
}

TEST_F(ProcedureTest, AbortEndsTheBodyAndReturnsTheResultHeldThen)
{
    auto presenter = answering({Answer::Abort});
    QString state = u"antes"_qs;
    int result = 0;
    bool after = false;
    Procedure p(owner, u"Aborta"_qs, {});
    // The comment is given as a callable, so it is read at the moment of failure.
    p.setComment([&] { return state; });
    const int returned = p.run(result, [&] {
        p.step(100, [&] { result = 7; });
        p.step(150, [&] { state = u"durante"_qs; });
        p.step(200, [&] { throw Failure(9, u"Subscript out of range"_qs); });
        p.step(300, [&] { result = 8; });
        after = true;
    });
    EXPECT_EQ(returned, 7);
    EXPECT_FALSE(after);
    ASSERT_EQ(presenter->reports.size(), 1);
    EXPECT_EQ(presenter->reports.at(0).line(), 200);
    // The comment is read when the failure happens, not when it was set.
    EXPECT_EQ(presenter->reports.at(0).comment(), u"durante"_qs);
    EXPECT_EQ(ModError::lRespuesta(), Answer::Abort);
}

// Prueba:B, called from a step of Prueba:A. Its default result is -1.
int procedureB(bool failOutsideSteps)
{
    Procedure p(owner, u"B"_qs, {u"b"_qs});
    int result = -1;
    // On Abort, run returns result as it stands, -1 unless step 600 has run.
    return p.run(result, [&] {
        if (failOutsideSteps)
            throw Failure(13, u"Type mismatch"_qs);
        p.step(500, [&] { throw Failure(9, u"Subscript out of range"_qs); });
        p.step(600, [&] { result = 99; });
    });
}

struct NestedRun {
    int fromB = 0;
    bool aContinued = false;
};

NestedRun procedureA(bool failOutsideSteps)
{
    NestedRun run;
    Procedure p(owner, u"A"_qs, {u"a"_qs});
    p.run([&] {
        p.step(100, [&] { run.fromB = procedureB(failOutsideSteps); });
        p.step(200, [&] { run.aContinued = true; });
    });
    return run;
}

TEST_F(ProcedureTest, AbortInANestedProcedureReturnsItsDefaultToTheCaller)
{
    auto presenter = answering({Answer::Abort});
    // Abort ends only B's body. Its -1 comes back to A's step 100, and A goes on to step 200.
    const NestedRun run = procedureA(false);
    ASSERT_EQ(presenter->reports.size(), 1);
    EXPECT_EQ(presenter->reports.at(0).line(), 500);
    // Entries are listed outermost first.
    EXPECT_EQ(presenter->reports.at(0).trace(), (QStringList{u"Prueba:A(a)"_qs, u"Prueba:B(b)"_qs}));
    EXPECT_EQ(run.fromB, -1);
    EXPECT_TRUE(run.aContinued);
}

TEST_F(ProcedureTest, AFailureOutsideTheStepsOfANestedProcedureIsTheCallersFailure)
{
    auto presenter = answering({Answer::Ignore});
    // A failure thrown outside B's steps leaves B's run and its trace entry. A's step 100 catches
    // it, so the report has A's line and A alone.
    const NestedRun run = procedureA(true);
    ASSERT_EQ(presenter->reports.size(), 1);
    const ErrorReport& report = presenter->reports.at(0);
    EXPECT_EQ(report.line(), 100);
    EXPECT_EQ(report.number(), 13);
    EXPECT_EQ(report.trace(), QStringList{u"Prueba:A(a)"_qs});
    // Ignore skips the rest of A's step 100, so fromB keeps its 0.
    EXPECT_EQ(run.fromB, 0);
    EXPECT_TRUE(run.aContinued);
}

TEST_F(ProcedureTest, AnExceptionOfAnotherKindPassesEveryStepUnansweredAndLeavesTheTrace)
{
    // How a caller ends a whole run from inside the library: neither a
    // Failure nor a std::exception, so no step takes it for its failure.
    struct RunEnded {};
    // One Retry is scripted to show that no step asks for it.
    auto presenter = answering({Answer::Retry});
    EXPECT_THROW(
        {
            Procedure outer(owner, u"Fuera"_qs, {});
            outer.run([&] {
                outer.step(100, [&] {
                    Procedure inner(owner, u"Dentro"_qs, {});
                    // RunEnded passes through both steps and both runs unanswered; TearDown checks
                    // that both entries were taken off.
                    inner.run([&] { inner.step(200, [&] { throw RunEnded(); }); });
                });
            });
        },
        RunEnded);
    EXPECT_TRUE(presenter->reports.isEmpty());
}

TEST_F(ProcedureTest, TheTraceShowsTheArgumentsAsTheyWereOnEntry)
{
    auto presenter = answering({Answer::Abort});
    QString sql = u"SELECT 1"_qs;
    int count = 3;
    QString connection = u"DRIVER={MySQL};UID=u;PWD=secreto"_qs;
    auto grid = std::make_unique<FlexGrid>();
    grid->setRows(2);
    grid->setCols(2);
    grid->setTextMatrix(1, 1, u"antes"_qs);
    grid->setRow(1);
    grid->setCol(1);
    QObject* gridObject = grid.get();
    // Every argument is captured on entry: the connection text with its PWD masked and the grid as
    // its current cell's text.
    const QString onEntry = u"Prueba:Entrada(SELECT 1,3,DRIVER={MySQL};UID=u;PWD=******,antes)"_qs;
    {
        Procedure p(owner, u"Entrada"_qs, {sql, count, connection, QVariant::fromValue(gridObject)});
        p.run([&] {
            p.step(100, [&] {
                // Arguments the procedure holds by reference, changed in place.
                sql[0] = u's';
                sql += u" FROM t"_qs;
                count = 4;
                connection.replace(u"secreto"_qs, u"otro"_qs);
                grid->setTextMatrix(1, 1, u"despues"_qs);
                EXPECT_EQ(ModError::traceEntries(), QStringList{onEntry});
                // The grid is destroyed before the failure, yet the trace keeps its text from
                // entry.
                grid.reset();
                throw Failure(9, u"Subscript out of range"_qs);
            });
        });
    }
    ASSERT_EQ(presenter->reports.size(), 1);
    EXPECT_EQ(presenter->reports.at(0).trace(), QStringList{onEntry});
    // The descriptor of the last procedure entered stays readable after it.
    EXPECT_EQ(ModError::sProcedimiento(), onEntry);
}

TEST_F(ProcedureTest, AConnectionShowsTheStringItWasOpenedWithOnEntryWithoutItsPassword)
{
    REQUIRE_TEST_SERVER();
    auto presenter = answering({Answer::Abort});
    const QString onEntry = TestServer::connectionString();
    const QString secret = ConnectionString::value(onEntry, u"PWD"_qs).value_or(QString());
    ASSERT_FALSE(secret.isEmpty());
    QString reopened = onEntry;
    reopened.replace(QRegularExpression(QStringLiteral("\\bPWD="), QRegularExpression::CaseInsensitiveOption),
                     QStringLiteral("PASSWORD="));
    ASSERT_NE(reopened, onEntry);

    Connection cnn = TestServer::open();
    {
        Procedure p(owner, u"Conecta"_qs, {QVariant::fromValue(cnn), u"SELECT 1"_qs});
        p.run([&] {
            p.step(100, [&] {
                cnn.Close();
                // The step reopens with PASSWORD= spelling, but the trace keeps the string the
                // connection had on entry.
                cnn.Open(reopened);
                throw Failure(3146, u"Invalid data type"_qs);
            });
        });
    }
    ASSERT_EQ(presenter->reports.size(), 1);
    const QStringList trace = presenter->reports.at(0).trace();
    ASSERT_EQ(trace.size(), 1);
    EXPECT_FALSE(trace.at(0).contains(secret)) << trace.at(0).toStdString();
    QString expected = onEntry;
    // ConnectionString::mask() is the text that stands in for the secret.
    expected.replace(secret, ConnectionString::mask());
    EXPECT_EQ(trace.at(0), u"Prueba:Conecta("_qs + expected + u",SELECT 1)"_qs);
}

TEST(ErrorReport, TextHasTheLineTheErrorTheDescriptionAndTheComment)
{
    struct TextCase {
        const char* label;
        ErrorReport report;
        QString expected;
    };
    // The text is four parts joined by CRLF: Linea(line), Error(number), the description and the
    // comment. An empty comment still leaves the last CRLF. A PWD value inside the description is
    // masked.
    const QList<TextCase> cases = {
        {"all parts", ErrorReport(10200, 5, u"Invalid procedure call"_qs, u"ventas"_qs, {}),
         u"Linea(10200)\r\nError(5)\r\nInvalid procedure call\r\nventas"_qs},
        {"empty comment", ErrorReport(0, 1146, u"Table doesn't exist"_qs, QString(), {}),
         u"Linea(0)\r\nError(1146)\r\nTable doesn't exist\r\n"_qs},
        {"negative number", ErrorReport(7, -2147217900, u"x"_qs, u"c"_qs, {}),
         u"Linea(7)\r\nError(-2147217900)\r\nx\r\nc"_qs},
        {"connection string in the description",
         ErrorReport(1, 1045, u"Access denied: DSN=a;PWD=secreto;UID=u"_qs, QString(), {}),
         u"Linea(1)\r\nError(1045)\r\nAccess denied: DSN=a;PWD=******;UID=u\r\n"_qs},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.report.text(), c.expected);
    }
}

} // namespace

} // namespace Tasquel
