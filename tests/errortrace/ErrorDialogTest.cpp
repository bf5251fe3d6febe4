/*
 * Checks how ModError::MostrarError and Procedure react to the installed error presenter. The
 * message-box presenter asks Abort, Retry or Ignore. A presenter that throws falls back to the
 * message box, which shows the presenter's own failure; Retry there presents the original failure
 * again, and Abort ends the procedure. Each test installs its presenter and message box through
 * scoped hooks. TearDown checks that no trace is left behind.
 */
#include "tasquel/ErrorPresenter.h"
#include "tasquel/ErrorReport.h"
#include "errortrace/MessageBoxPresenter.h"
#include "errortrace/ModError.h"
#include "errortrace/Procedure.h"
#include "tasquel/Failure.h"

#include "tests/fixtures/RecordingMessageBox.h"

#include <gtest/gtest.h>

namespace Tasquel {

namespace {

// A dialog that cannot show itself the first `failures` times it is asked.
class BrokenPresenter : public ErrorPresenter {
public:
    explicit BrokenPresenter(int failures) : failures_(failures) {}

    Answer present(const ErrorReport& report) override
    {
        // The report is recorded before the throw, so failed attempts are counted too. The size
        // includes this call, so with failures 1 the first call throws and the second answers
        // Ignore.
        reports.append(report);
        if (reports.size() <= failures_)
            throw Failure(52, u"Bad file name or number"_qs);
        return Answer::Ignore;
    }

    QList<ErrorReport> reports;

private:
    int failures_;
};

class ErrorDialog : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_TRUE(ModError::traceAbsent()); }

    // The message box of this test, giving `answers` in order.
    std::shared_ptr<RecordingMessageBox> boxAnswering(QList<Answer> answers)
    {
        auto box = std::make_shared<RecordingMessageBox>(std::move(answers));
        // Assigning the hook replaces whichever message box the test installed before.
        boxHook = MessageBoxService::install(box);
        return box;
    }

    ScopedHook<MessageBoxService> boxHook;
    ScopedHook<ErrorPresenter> presenterHook;
};

TEST_F(ErrorDialog, TheMessageBoxPresenterAsksAbortRetryIgnore)
{
    auto box = boxAnswering({Answer::Ignore});
    presenterHook = ErrorPresenter::install(std::make_shared<MessageBoxPresenter>());
    EXPECT_EQ(ModError::MostrarError(53, u"File not found"_qs, u"c:\\x.txt"_qs, 10), Answer::Ignore);
    ASSERT_EQ(box->shown.size(), 1);
    EXPECT_EQ(box->shown.at(0).text, u"File not found"_qs);
    EXPECT_EQ(box->shown.at(0).style, 2 | 32);
    EXPECT_EQ(box->shown.at(0).caption, QString());
}

TEST_F(ErrorDialog, AFailingDialogFallsBackToTheMessageBoxAndRetryPresentsAgain)
{
    auto box = boxAnswering({Answer::Retry});
    auto presenter = std::make_shared<BrokenPresenter>(1);
    presenterHook = ErrorPresenter::install(presenter);

    // The first present throws failure 52, the box shows it and answers Retry, and the second
    // present gets failure 11 and answers Ignore. MostrarError returns that Ignore.
    EXPECT_EQ(ModError::MostrarError(11, u"Division by zero"_qs, u"nota"_qs, 300), Answer::Ignore);

    ASSERT_EQ(box->shown.size(), 1);
    EXPECT_EQ(box->shown.at(0).text, u"Bad file name or number"_qs);
    EXPECT_EQ(box->shown.at(0).style, 2 | 32);
    EXPECT_EQ(box->shown.at(0).caption, QString());
    ASSERT_EQ(presenter->reports.size(), 2);
    // The second showing is of the original failure, not of the dialog's.
    EXPECT_EQ(presenter->reports.at(1).number(), 11);
    EXPECT_EQ(presenter->reports.at(1).line(), 300);
    EXPECT_EQ(presenter->reports.at(1).comment(), u"nota"_qs);
}

TEST_F(ErrorDialog, AbortInTheFallbackAbandonsTheDialogAndAbortsTheProcedure)
{
    auto box = boxAnswering({Answer::Abort});
    // With 1000 failures every present throws, so the box's Abort is the only answer given.
    auto presenter = std::make_shared<BrokenPresenter>(1000);
    presenterHook = ErrorPresenter::install(presenter);

    bool nextStep = false;
    int result = 1;
    Procedure p(u"Prueba"_qs, u"Dialogo"_qs, {});
    const int returned = p.run(result, [&] {
        p.step(100, [&] { throw Failure(11, u"Division by zero"_qs); });
        p.step(200, [&] {
            nextStep = true;
            result = 2;
        });
    });

    // The run returns result still at 1: the failure at step 100 ends it before step 200 can set
    // 2.
    EXPECT_EQ(returned, 1);
    EXPECT_FALSE(nextStep);
    EXPECT_EQ(presenter->reports.size(), 1);
    EXPECT_EQ(box->shown.size(), 1);
    // After the abort, lRespuesta is back to None.
    EXPECT_EQ(ModError::lRespuesta(), Answer::None);
}

} // namespace

} // namespace Tasquel
