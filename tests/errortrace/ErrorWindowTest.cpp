#include "errortrace/ErrorDialogPresenter.h"
#include "errortrace/FormGeometry.h"
#include "errortrace/ModError.h"
#include "errortrace/Procedure.h"
#include "errortrace/frmError.h"
#include "platform/failure/Failure.h"
#include "platform/grid/FlexGrid.h"
#include "platform/messagebox/MessageBoxService.h"
#include "platform/messagebox/QtMessageBox.h"
#include "platform/screen/Twips.h"
#include "platform/settings/SettingsStore.h"

#include "tests/fixtures/ModalWindow.h"
#include "tests/fixtures/RecordingMessageBox.h"

#include <QDir>
#include <QPushButton>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <thread>

namespace {

// What the dialog showed, read while it was on screen.
struct Seen {
    QString text;
    QStringList rows;
    int shown = 0;
};

Seen readDialog(const frmError& dialog)
{
    Seen seen;
    seen.text = dialog.txtDes->toPlainText();
    for (int row = 1; row < dialog.grd->Rows(); ++row)
        seen.rows.append(dialog.grd->TextMatrix(row, 1) + u' ' + dialog.grd->TextMatrix(row, 2));
    return seen;
}

// Procedure A calls procedure B, whose numbered step fails.
int nestedFailure(int line = 10200, int number = 3021)
{
    Procedure a(u"nkMySQL"_qs, u"A"_qs, {u"uno"_qs});
    int answerSeenByA = -1;
    a.run([&] {
        a.step(10, [&] {
            Procedure b(u"nkMySQL"_qs, u"B"_qs, {u"dos"_qs, 7});
            b.setComment([] { return u"the comment"_qs; });
            b.run([&] {
                bool failed = false;
                b.step(line, [&] {
                    if (!failed) {
                        failed = true;
                        throw Failure(number, u"No current record."_qs);
                    }
                });
            });
            answerSeenByA = ModError::lRespuesta();
        });
    });
    return answerSeenByA;
}

class ErrorWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ErrorPresenter::install(std::make_shared<ErrorDialogPresenter>());
        box = RecordingMessageBox::install();
        SettingsStore::DeleteSection(FormGeometry::applicationName(), u"frmError"_qs);
    }
    void TearDown() override
    {
        ErrorPresenter::install(nullptr);
        MessageBoxService::install(nullptr);
        EXPECT_TRUE(ModError::traceAbsent());
    }

    std::shared_ptr<RecordingMessageBox> box;
};

TEST_F(ErrorWindow, ShowsTheFailureAndTheWholeTrace)
{
    Seen seen;
    whenModal<frmError>([&](frmError& dialog) {
        seen = readDialog(dialog);
        dialog.cmdRes[0]->click();
    });
    nestedFailure();
    EXPECT_EQ(seen.text, u"Linea(10200)\nError(3021)\nNo current record.\nthe comment"_qs);
    EXPECT_EQ(seen.rows, (QStringList{u"1 nkMySQL:A(uno)"_qs, u"2 nkMySQL:B(dos,7)"_qs}));
    EXPECT_TRUE(box->shown.isEmpty());
}

TEST_F(ErrorWindow, EachButtonGivesItsAnswer)
{
    const struct {
        int button;
        int answer;
    } cases[] = {{0, ModError::Abort}, {1, ModError::Retry}, {2, ModError::Ignore}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        whenModal<frmError>([&](frmError& dialog) { dialog.cmdRes[c.button]->click(); });
        EXPECT_EQ(nestedFailure(), c.answer);
    }
}

TEST_F(ErrorWindow, ButtonsCarryAccessKeysAndNoneIsDefault)
{
    frmError dialog;
    const QString captions[] = {u"&Anular"_qs, u"&Reintentar"_qs, u"&Omitir"_qs};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(dialog.cmdRes[i]->text(), captions[i]);
        EXPECT_FALSE(dialog.cmdRes[i]->isDefault());
        EXPECT_FALSE(dialog.cmdRes[i]->autoDefault());
    }
    EXPECT_EQ(dialog.windowTitle(), u"Errores..."_qs);
}

TEST_F(ErrorWindow, ClosingAnswersAbortAndSavesTheGeometryOnce)
{
    whenModal<frmError>([&](frmError& dialog) {
        dialog.move(40, 30);
        dialog.close();
        // Moved after closing: unloading must not save again.
        dialog.move(300, 200);
    });
    EXPECT_EQ(nestedFailure(), ModError::Abort);
    const QString app = FormGeometry::applicationName();
    EXPECT_EQ(SettingsStore::GetSetting(app, u"frmError"_qs, u"Left"_qs).toFloat(), Twips::fromPixels(40));
    EXPECT_EQ(SettingsStore::GetSetting(app, u"frmError"_qs, u"Top"_qs).toFloat(), Twips::fromPixels(30));
}

TEST_F(ErrorWindow, ClosingAnswersAbortEvenWhenSavingTheGeometryFails)
{
    // A folder where the settings file should be: every save fails.
    ASSERT_TRUE(QDir().mkpath(SettingsStore::fileFor(FormGeometry::applicationName())));
    box->answers = {MessageBoxService::Ignore, MessageBoxService::Ignore, MessageBoxService::Ignore,
                    MessageBoxService::Ignore, MessageBoxService::Ignore};
    whenModal<frmError>([&](frmError& dialog) { dialog.close(); });
    const int answer = nestedFailure();
    QDir(SettingsStore::fileFor(FormGeometry::applicationName())).removeRecursively();
    EXPECT_EQ(answer, ModError::Abort);
    EXPECT_FALSE(box->shown.isEmpty());
}

TEST_F(ErrorWindow, TheMinimumSizeSnapsBack)
{
    frmError dialog;
    dialog.show();
    dialog.resize(Twips::toPixels(3000), Twips::toPixels(2000));
    QApplication::processEvents();
    EXPECT_GE(Twips::fromPixels(dialog.frameGeometry().width()), frmError::MinimumWidth - 15);
    EXPECT_GE(Twips::fromPixels(dialog.frameGeometry().height()), frmError::MinimumHeight - 15);

    // The grid takes the extra height and the buttons keep to the bottom right.
    dialog.resize(Twips::toPixels(9000), Twips::toPixels(8000));
    QApplication::processEvents();
    const float width = Twips::fromPixels(dialog.frameGeometry().width());
    EXPECT_NEAR(Twips::fromPixels(dialog.grd->width()), width - 150, 15);
    EXPECT_NEAR(Twips::fromPixels(dialog.fraBotones->x() + dialog.fraBotones->width()), width - 150, 30);
    EXPECT_NEAR(Twips::fromPixels(dialog.fraBotones->y()),
                Twips::fromPixels(dialog.grd->y() + dialog.grd->height()) + 50, 30);
    dialog.unload();
}

TEST_F(ErrorWindow, RestoresTheSavedGeometryOnTheNextFailure)
{
    const QString app = FormGeometry::applicationName();
    SettingsStore::SaveSetting(app, u"frmError"_qs, u"Left"_qs, u"1500"_qs);
    SettingsStore::SaveSetting(app, u"frmError"_qs, u"Top"_qs, u"900"_qs);
    SettingsStore::SaveSetting(app, u"frmError"_qs, u"Width"_qs, u"9000"_qs);
    SettingsStore::SaveSetting(app, u"frmError"_qs, u"Height"_qs, u"7500"_qs);
    QRect shownAt;
    whenModal<frmError>([&](frmError& dialog) {
        shownAt = dialog.frameGeometry();
        dialog.cmdRes[0]->click();
    });
    nestedFailure();
    EXPECT_EQ(shownAt.left(), Twips::toPixels(1500));
    EXPECT_EQ(shownAt.top(), Twips::toPixels(900));
    // A window not yet on screen has no frame to allow for, so the outer
    // size may grow by the frame once shown.
    EXPECT_NEAR(shownAt.width(), Twips::toPixels(9000), 8);
    EXPECT_NEAR(shownAt.height(), Twips::toPixels(7500), 8);
}

TEST_F(ErrorWindow, AFailureWhileLoadingStillLetsTheDialogFinish)
{
    SettingsStore::SaveSetting(FormGeometry::applicationName(), u"frmError"_qs, u"Top"_qs, u"not a number"_qs);
    box->answers = {MessageBoxService::Ignore};
    Seen seen;
    whenModal<frmError>([&](frmError& dialog) {
        seen = readDialog(dialog);
        dialog.cmdRes[2]->click();
    });
    EXPECT_EQ(nestedFailure(), ModError::Ignore);
    ASSERT_EQ(box->shown.size(), 1);
    EXPECT_TRUE(box->shown.first().text.contains(u"Type mismatch"_qs)) << box->shown.first().text.toStdString();
    // The geometry procedure has left the trace again by the time it is listed.
    EXPECT_EQ(seen.rows.size(), 2);
}

// Windows belong to the application's thread; a failure on another thread
// is shown without them.
TEST(ErrorPresenterChoice, OtherThreadsGetNoWindows)
{
    ErrorPresenter::install(nullptr);
    MessageBoxService::install(nullptr);
    EXPECT_NE(dynamic_cast<ErrorDialogPresenter*>(&ErrorPresenter::current()), nullptr);
    bool dialogElsewhere = true;
    bool windowBoxElsewhere = true;
    std::thread worker([&] {
        dialogElsewhere = dynamic_cast<ErrorDialogPresenter*>(&ErrorPresenter::current()) != nullptr;
        windowBoxElsewhere = dynamic_cast<QtMessageBox*>(&MessageBoxService::current()) != nullptr;
    });
    worker.join();
    EXPECT_FALSE(dialogElsewhere);
    EXPECT_FALSE(windowBoxElsewhere);
}

} // namespace
