/*
 * Drives the real frmError dialog through nested procedure failures. whenModal registers a handler
 * that runs while the dialog is modal, to read it, click it or close it. nestedFailure then raises
 * failure 3021 at step 10200 in procedure B, called from A, and returns the answer A sees.
 * Geometry goes to and comes from the settings store in twips, and is compared in pixels through
 * Twips. The last test checks that other threads get neither the dialog presenter nor the Qt
 * message box.
 */
#include "tasquel/ErrorDialogPresenter.h"
#include "errortrace/FormGeometry.h"
#include "errortrace/ModError.h"
#include "errortrace/Procedure.h"
#include "errortrace/frmError.h"
#include "tasquel/Failure.h"
#include "platform/tasquel/grid/FlexGrid.h"
#include "tasquel/MessageBoxService.h"
#include "tasquel/QtMessageBox.h"
#include "platform/tasquel/screen/Twips.h"
#include "platform/tasquel/settings/SettingsStore.h"

#include "tests/errortrace/ErrorDialogFixture.h"
#include "tests/fixtures/ModalWindow.h"
#include "tests/fixtures/RecordingMessageBox.h"

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QTest>
#include <QPushButton>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <thread>

namespace Tasquel {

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
    // Row 0 of the grid is skipped; rows from 1 join column 1 (the number) and column 2 (the
    // descriptor), giving for example "1 nkMySQL:A(uno)".
    for (int row = 1; row < dialog.grd->Rows(); ++row)
        seen.rows.append(dialog.grd->TextMatrix(row, 1) + u' ' + dialog.grd->TextMatrix(row, 2));
    return seen;
}

// Procedure A calls procedure B, whose numbered step fails.
Answer nestedFailure(int line = 10200, int number = 3021)
{
    Procedure a(u"nkMySQL"_qs, u"A"_qs, {u"uno"_qs});
    Answer answerSeenByA = Answer::None;
    a.run([&] {
        a.step(10, [&] {
            Procedure b(u"nkMySQL"_qs, u"B"_qs, {u"dos"_qs, 7});
            b.setComment([] { return u"the comment"_qs; });
            b.run([&] {
                // The step throws only on its first run, so a Retry that runs it again succeeds
                // instead of failing without end.
                bool failed = false;
                b.step(line, [&] {
                    if (!failed) {
                        failed = true;
                        throw Failure(number, u"No current record."_qs);
                    }
                });
            });
            // The answer is read in A's step after B's run has returned.
            answerSeenByA = ModError::lRespuesta();
        });
    });
    return answerSeenByA;
}

class ErrorWindow : public ErrorDialogFixture {};

TEST_F(ErrorWindow, ShowsTheFailureAndTheWholeTrace)
{
    Seen seen;
    whenModal<frmError>([&](frmError& dialog) {
        seen = readDialog(dialog);
        dialog.cmdRes[0]->click();
    });
    nestedFailure();
    // The text shows the line, the error number, the message and B's comment, one per line.
    EXPECT_EQ(seen.text, u"Linea(10200)\nError(3021)\nNo current record.\nthe comment"_qs);
    // The trace lists A, then B, each written as module:procedure(arguments).
    EXPECT_EQ(seen.rows, (QStringList{u"1 nkMySQL:A(uno)"_qs, u"2 nkMySQL:B(dos,7)"_qs}));
    // The dialog worked, so nothing fell back to the message box.
    EXPECT_TRUE(box->shown.isEmpty());
}

TEST_F(ErrorWindow, EachButtonGivesItsAnswer)
{
    const struct {
        int button;
        Answer answer;
    } cases[] = {{0, Answer::Abort}, {1, Answer::Retry}, {2, Answer::Ignore}};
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
        // The dialog is moved before closing, so the saved geometry is 40,30. The move after close
        // checks that unloading does not overwrite it.
        dialog.move(40, 30);
        dialog.close();
        // Moved after closing: unloading must not save again.
        dialog.move(300, 200);
    });
    EXPECT_EQ(nestedFailure(), Answer::Abort);
    const QString app = FormGeometry::applicationName();
    // The stored values are twips converted from the pixel position.
    EXPECT_EQ(SettingsStore::GetSetting(app, u"frmError"_qs, u"Left"_qs).toFloat(), Twips::fromPixels(40));
    EXPECT_EQ(SettingsStore::GetSetting(app, u"frmError"_qs, u"Top"_qs).toFloat(), Twips::fromPixels(30));
}

TEST_F(ErrorWindow, ClosingAnswersAbortEvenWhenSavingTheGeometryFails)
{
    // A folder where the settings file should be: every save fails.
    QFile::remove(SettingsStore::fileFor(FormGeometry::applicationName()));
    // A directory now sits at the settings file's path, and the box answers Ignore to each of up
    // to five failed saves.
    ASSERT_TRUE(QDir().mkpath(SettingsStore::fileFor(FormGeometry::applicationName())));
    box->answers = QList<Answer>(5, Answer::Ignore);
    whenModal<frmError>([&](frmError& dialog) { dialog.close(); });
    const Answer answer = nestedFailure();
    // The directory is removed before the checks so later tests find a writable settings file
    // again.
    QDir(SettingsStore::fileFor(FormGeometry::applicationName())).removeRecursively();
    EXPECT_EQ(answer, Answer::Abort);
    // The failed saves were reported through the message box, yet the answer is still Abort.
    EXPECT_FALSE(box->shown.isEmpty());
}

TEST_F(ErrorWindow, TheMinimumSizeSnapsBack)
{
    frmError dialog;
    dialog.show();
    // 3000 by 2000 twips is under the minimum. Once events are processed, the frame is back at no
    // less than the minimum, within 15 twips.
    dialog.resize(Twips::toPixels(3000), Twips::toPixels(2000));
    QApplication::processEvents();
    EXPECT_GE(Twips::fromPixels(dialog.frameGeometry().width()), frmError::MinimumWidth - 15);
    EXPECT_GE(Twips::fromPixels(dialog.frameGeometry().height()), frmError::MinimumHeight - 15);

    // The grid takes the extra height and the buttons keep to the bottom right.
    dialog.resize(Twips::toPixels(9000), Twips::toPixels(8000));
    QApplication::processEvents();
    const float width = Twips::fromPixels(dialog.frameGeometry().width());
    // The grid is 150 twips narrower than the frame, and the button frame's right edge sits at
    // that same line, within tolerance.
    EXPECT_NEAR(Twips::fromPixels(dialog.grd->width()), width - 150, 15);
    EXPECT_NEAR(Twips::fromPixels(dialog.fraBotones->x() + dialog.fraBotones->width()), width - 150, 30);
    // The button frame starts 50 twips below the grid's bottom edge, within 30.
    EXPECT_NEAR(Twips::fromPixels(dialog.fraBotones->y()),
                Twips::fromPixels(dialog.grd->y() + dialog.grd->height()) + 50, 30);
    // This dialog was shown directly rather than through a failure, so the test unloads it itself.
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
    // The frame shows exactly the stored twips converted to pixels.
    EXPECT_EQ(shownAt, QRect(Twips::toPixels(1500), Twips::toPixels(900), Twips::toPixels(9000), Twips::toPixels(7500)));
}

// The platform frames windows once they are shown: the outer geometry must
// neither grow nor wander from one opening to the next.
TEST_F(ErrorWindow, ReopensWhereAndAsLargeAsItWasClosed)
{
    QList<QRect> shown;
    QList<QRect> saved;
    for (int opening = 0; opening < 6; ++opening) {
        whenModal<frmError>([&](frmError& dialog) {
            // The short wait lets the platform frame the window before frameGeometry is read.
            QTest::qWait(20);
            shown.append(dialog.frameGeometry());
            dialog.close();
        });
        nestedFailure();
        saved.append(storedGeometry());
    }
    for (int opening = 1; opening < 6; ++opening) {
        SCOPED_TRACE(opening);
        EXPECT_EQ(shown[opening], shown[0]);
        // What is saved at close, read back in pixels, equals the first opening's frame, so six
        // save-and-restore rounds neither grow nor move it.
        EXPECT_EQ(saved[opening], shown[0]);
    }
}

TEST_F(ErrorWindow, TabAndShiftTabWalkTheDialogAndLeaveTheGrid)
{
    QStringList forward;
    QStringList backward;
    whenModal<frmError>([&](frmError& dialog) {
        dialog.txtDes->setFocus();
        const auto walk = [&](Qt::KeyboardModifiers modifiers, QStringList& seen) {
            for (int press = 0; press < 5; ++press) {
                // The dialog's own focus widget: offscreen, a window of a
                // test run on its own may never become the active one.
                QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab, modifiers);
                seen.append(dialog.focusWidget()->objectName());
            }
        };
        walk(Qt::NoModifier, forward);
        walk(Qt::ShiftModifier, backward);
        dialog.cmdRes[0]->click();
    });
    nestedFailure();
    // Forward from txtDes: grd, the buttons from 2 down to 0, then back to txtDes. Backward runs
    // the same ring the other way.
    EXPECT_EQ(forward, (QStringList{u"grd"_qs, u"cmdRes_2"_qs, u"cmdRes_1"_qs, u"cmdRes_0"_qs, u"txtDes"_qs}));
    EXPECT_EQ(backward, (QStringList{u"cmdRes_0"_qs, u"cmdRes_1"_qs, u"cmdRes_2"_qs, u"grd"_qs, u"txtDes"_qs}));
}

// The design's button size where the caption fits, more where the font at
// hand needs it; the row keeps to the frame's right edge without overlaps.
TEST_F(ErrorWindow, CaptionsGetRoomWhereTheFontIsWider)
{
    const QFont original = QApplication::font();
    for (const qreal pointSize : {6.0, 16.0}) {
        SCOPED_TRACE(pointSize);
        QFont font = original;
        font.setPointSizeF(pointSize);
        QApplication::setFont(font);
        frmError dialog;
        int right = dialog.fraBotones->width();
        for (int index = 2; index >= 0; --index) {
            const QPushButton* button = dialog.cmdRes[index];
            // Caption width is measured without the '&' access-key marker.
            const int caption = button->fontMetrics().horizontalAdvance(button->text().remove(u'&'));
            // Buttons are laid out right to left. The first ends at the frame's right edge, and
            // each of the others ends where the previous one begins, so there are no gaps or
            // overlaps.
            EXPECT_EQ(button->x() + button->width(), right);
            EXPECT_EQ(button->height(), Twips::toPixels(615));
            // The design width of 975 twips holds while the caption plus 16 px fits in it.
            // Otherwise the button is at least the caption plus 12 px.
            if (caption + 16 <= Twips::toPixels(975)) {
                EXPECT_EQ(button->width(), Twips::toPixels(975));
            } else {
                EXPECT_GE(button->width(), caption + 12);
            }
            right = button->x();
        }
        // At 16 points, "&Reintentar" is expected to need more than the design width.
        if (pointSize > 10) {
            EXPECT_GT(dialog.cmdRes[1]->width(), Twips::toPixels(975));
        }
    }
    QApplication::setFont(original);
}

// A descriptor without spaces, wider than its column, wraps inside the
// column over as many lines as it needs; a short one keeps one line.
TEST_F(ErrorWindow, TheGridShowsALongDescriptorWhole)
{
    const QString longDescriptor = u"nkMySQL:CNNEXECUTE(DRIVER={MySQL};SERVER=127.0.0.1;PORT=3307;DATABASE=ventas;UID=app;,"_qs
                                   + u"CREATE_TABLE_x("_qs + QString(u"columna_sin_espacios,"_qs).repeated(12) + u"))"_qs;
    FlexGrid grid;
    grid.setFont(QFont(u"Courier New"_qs));
    grid.setRows(1);
    grid.setCols(3);
    grid.setFormatString(ErrorDialogPresenter::formatString);
    grid.setWordWrapOn(true);
    // Items are tab-separated: an empty first column, the number, then the descriptor.
    grid.AddItem(u"	1	nkMySQL:A(uno)"_qs);
    grid.AddItem(u"	2	"_qs + longDescriptor);
    grid.show();
    QApplication::processEvents();

    const QFontMetrics metrics(grid.font());
    // Estimate of wrapped lines: text width divided by the column width less 6 px of padding, plus
    // one. For example, 1300 px in a 206 px column gives 1300/200+1 = 7.
    const int lines = metrics.horizontalAdvance(longDescriptor) / (grid.columnWidth(2) - 6) + 1;
    EXPECT_GE(lines, 2);
    EXPECT_GE(grid.rowHeight(2), lines * metrics.lineSpacing());
    EXPECT_LT(grid.rowHeight(1), 2 * metrics.lineSpacing());
    // Wrapping changes only the display; the cell still holds the whole text.
    EXPECT_EQ(grid.TextMatrix(2, 2), longDescriptor);
}

TEST_F(ErrorWindow, AFailureWhileLoadingStillLetsTheDialogFinish)
{
    // A Top that cannot be read as a number makes loading fail. The box answers Ignore, and the
    // dialog still opens and answers through cmdRes[2].
    SettingsStore::SaveSetting(FormGeometry::applicationName(), u"frmError"_qs, u"Top"_qs, u"not a number"_qs);
    box->answers = {Answer::Ignore};
    Seen seen;
    whenModal<frmError>([&](frmError& dialog) {
        seen = readDialog(dialog);
        dialog.cmdRes[2]->click();
    });
    EXPECT_EQ(nestedFailure(), Answer::Ignore);
    ASSERT_EQ(box->shown.size(), 1);
    EXPECT_TRUE(box->shown.first().text.contains(u"Type mismatch"_qs)) << box->shown.first().text.toStdString();
    // The geometry procedure has left the trace again by the time it is listed.
    EXPECT_EQ(seen.rows.size(), 2);
}

// Windows belong to the application's thread; a failure on another thread
// is shown without them.
TEST(ErrorPresenterChoice, OtherThreadsGetNoWindows)
{
    // On the test's main thread, the current presenter is the dialog presenter.
    EXPECT_NE(dynamic_cast<ErrorDialogPresenter*>(&ErrorPresenter::current()), nullptr);
    bool dialogElsewhere = true;
    bool windowBoxElsewhere = true;
    // A worker thread asks for the same services and must get other presenters and boxes.
    std::thread worker([&] {
        dialogElsewhere = dynamic_cast<ErrorDialogPresenter*>(&ErrorPresenter::current()) != nullptr;
        windowBoxElsewhere = dynamic_cast<QtMessageBox*>(&MessageBoxService::current()) != nullptr;
    });
    worker.join();
    EXPECT_FALSE(dialogElsewhere);
    EXPECT_FALSE(windowBoxElsewhere);
}

} // namespace

} // namespace Tasquel
