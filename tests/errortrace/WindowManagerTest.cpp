// The error dialog as users meet it: on a screen whose window manager frames
// the windows, places them and maximises them. Run through
// scripts/with-window-manager.sh; keys go through the X server with xdotool,
// so that the manager sees them as a user's.
#include "errortrace/Procedure.h"
#include "errortrace/frmError.h"
#include "tasquel/Failure.h"
#include "platform/tasquel/grid/FlexGrid.h"
#include "platform/tasquel/screen/WindowFrame.h"

#include "tests/errortrace/ErrorDialogFixture.h"
#include "tests/fixtures/ModalWindow.h"

#include <QFrame>
#include <QGuiApplication>
#include <QProcess>
#include <QTest>
#include <QTextEdit>
#include <functional>
#include <gtest/gtest.h>

namespace Tasquel {

namespace {

void xdotool(const QStringList& arguments)
{
    EXPECT_EQ(QProcess::execute(u"xdotool"_qs, arguments), 0) << arguments.join(u' ').toStdString();
}

QRect outerOf(const QWidget& window)
{
    return window.geometry().marginsAdded(WindowFrame::marginsOf(window));
}

// Waits until the manager has framed the window and it keeps still.
bool settle(const QWidget& window)
{
    if (!QTest::qWaitFor([&] { return !WindowFrame::marginsOf(window).isNull(); }, 5000))
        return false;
    QRect last;
    for (int tries = 0; tries < 50; ++tries) {
        QTest::qWait(80);
        const QRect now = outerOf(window);
        if (now == last)
            return true;
        last = now;
    }
    return false;
}

// Gives the window the keyboard, as a user's click on it would; the manager
// may have kept the focus elsewhere when the window appeared.
void activate(const QWidget& window)
{
    xdotool({u"windowactivate"_qs, u"--sync"_qs, QString::number(window.winId())});
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isActiveWindow(); }, 5000));
}

// Closes the window with the manager's own key for it, as a user would, and
// as the user would, presses it again when a busy manager missed it.
void closeThroughTheManager(frmError& dialog)
{
    for (int press = 0; press < 3 && dialog.isVisible(); ++press) {
        activate(dialog);
        xdotool({u"key"_qs, u"--clearmodifiers"_qs, u"alt+F4"_qs});
        (void)QTest::qWaitFor([&] { return !dialog.isVisible(); }, 2000);
    }
    if (dialog.isVisible()) {
        ADD_FAILURE() << "the manager did not close the dialog";
        dialog.close();
    }
}

// A procedure whose step fails once: the dialog shows it.
void failOnce()
{
    Procedure p(u"nkMySQL"_qs, u"ActualizarEstructura"_qs, {u"DRIVER={MySQL};SERVER=127.0.0.1"_qs});
    p.run([&] {
        bool failed = false;
        p.step(10100, [&] {
            if (!failed) {
                failed = true;
                throw Failure(1064, u"You have an error in your SQL syntax"_qs);
            }
        });
    });
}

// Shows the error dialog and acts on it once it is framed and keeps still.
void withDialog(const std::function<void(frmError&)>& act)
{
    whenModal<frmError>([act](frmError& dialog) {
        const bool settled = settle(dialog);
        EXPECT_TRUE(settled) << "the dialog was not framed";
        if (settled)
            act(dialog);
        if (dialog.isVisible())
            dialog.close();
    });
    failOnce();
}

class UnderAWindowManager : public ErrorDialogFixture {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), u"xcb"_qs) << "run through scripts/with-window-manager.sh";
        ErrorDialogFixture::SetUp();
    }
    void TearDown() override
    {
        ErrorDialogFixture::TearDown();
        EXPECT_TRUE(box->shown.isEmpty());
    }
};

TEST_F(UnderAWindowManager, TheDialogReopensWhereAndAsLargeAsItWasClosed)
{
    const QRect placed(210, 140, 700, 520);
    QRect closedAt;
    withDialog([&](frmError& dialog) {
        // The user's move and resize: the frame's corner and the outer size.
        dialog.move(placed.topLeft());
        dialog.resize(placed.size().shrunkBy(WindowFrame::marginsOf(dialog)));
        settle(dialog);
        closedAt = outerOf(dialog);
        closeThroughTheManager(dialog);
    });
    EXPECT_EQ(closedAt, placed);
    EXPECT_EQ(storedGeometry(), closedAt);

    for (int reopening = 1; reopening <= 5; ++reopening) {
        SCOPED_TRACE(reopening);
        QRect shownAt;
        withDialog([&](frmError& dialog) {
            shownAt = outerOf(dialog);
            closeThroughTheManager(dialog);
        });
        EXPECT_EQ(shownAt, closedAt);
        EXPECT_EQ(storedGeometry(), closedAt);
    }
}

// The manager maximises or minimises the window on the program's request;
// the user closes it from there.
TEST_F(UnderAWindowManager, AWindowClosedMaximisedOrMinimisedReopensNormalAtItsLastNormalGeometry)
{
    const struct {
        const char* how;
        void (QWidget::*set)();
        bool (QWidget::*is)() const;
    } states[] = {
        {"maximised", &QWidget::showMaximized, &QWidget::isMaximized},
        {"minimised", &QWidget::showMinimized, &QWidget::isMinimized},
    };
    for (const auto& state : states) {
        SCOPED_TRACE(state.how);
        SettingsStore::DeleteSection(FormGeometry::applicationName(), u"frmError"_qs);
        QRect normal;
        bool reached = false;
        withDialog([&](frmError& dialog) {
            normal = outerOf(dialog);
            (dialog.*state.set)();
            reached = QTest::qWaitFor([&] { return (dialog.*state.is)(); }, 5000);
            QTest::qWait(300);
            if (dialog.isMaximized())
                closeThroughTheManager(dialog);
            else
                dialog.close();
        });
        ASSERT_TRUE(reached);
        EXPECT_EQ(storedGeometry(), normal);
        EXPECT_EQ(SettingsStore::GetSetting(FormGeometry::applicationName(), u"frmError"_qs, u"WindowsState"_qs),
                  u"0"_qs);

        QRect reopened;
        bool reopenedNormal = false;
        withDialog([&](frmError& dialog) {
            reopened = outerOf(dialog);
            reopenedNormal = !dialog.isMaximized() && !dialog.isMinimized();
            closeThroughTheManager(dialog);
        });
        EXPECT_TRUE(reopenedNormal);
        EXPECT_EQ(reopened, normal);
    }
}

TEST_F(UnderAWindowManager, TheFirstAppearanceIsLaidOutWithItsFrame)
{
    QRect outer;
    QRect client;
    QRect buttons;
    QRect grid;
    int state = 0;
    withDialog([&](frmError& dialog) {
        outer = outerOf(dialog);
        client = dialog.rect();
        buttons = dialog.fraBotones->geometry();
        grid = dialog.grd->geometry();
        state = int(dialog.windowState());
        closeThroughTheManager(dialog);
    });
    // The design's height is below the least one, so the outer height snaps
    // to that.
    EXPECT_EQ(outer.height(), Twips::toPixels(frmError::MinimumHeight)) << "window state " << state;
    const float outerHeight = Twips::fromPixels(outer.height());
    const float gridHeight = outerHeight - 1800 - 615 - 600;
    EXPECT_NEAR(grid.height(), Twips::toPixels(gridHeight), 1);
    EXPECT_NEAR(buttons.top(), Twips::toPixels(1800 + gridHeight + 50), 1);
    EXPECT_NEAR(buttons.bottom() + 1, Twips::toPixels(outerHeight - 550), 1);
    // So the space under the buttons is the rule's margin less the frame,
    // not a band the height of the frame more.
    EXPECT_LT(client.height() - buttons.bottom() - 1, Twips::toPixels(550));
    // Stored from the framed window: no trace of a size before framing.
    EXPECT_EQ(storedGeometry(), outer);
}

TEST_F(UnderAWindowManager, TabAndShiftTabWalkTheDialogAndLeaveTheGrid)
{
    QStringList forward;
    QStringList backward;
    withDialog([&](frmError& dialog) {
        activate(dialog);
        dialog.txtDes->setFocus();
        ASSERT_TRUE(dialog.txtDes->hasFocus());
        const auto walk = [&](const QString& key, QStringList& seen) {
            for (int press = 0; press < 5; ++press) {
                xdotool({u"key"_qs, u"--clearmodifiers"_qs, key});
                QTest::qWait(100);
                seen.append(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
            }
        };
        walk(u"Tab"_qs, forward);
        walk(u"shift+Tab"_qs, backward);
        closeThroughTheManager(dialog);
    });
    EXPECT_EQ(forward, (QStringList{u"grd"_qs, u"cmdRes_2"_qs, u"cmdRes_1"_qs, u"cmdRes_0"_qs, u"txtDes"_qs}));
    EXPECT_EQ(backward, (QStringList{u"cmdRes_0"_qs, u"cmdRes_1"_qs, u"cmdRes_2"_qs, u"grd"_qs, u"txtDes"_qs}));
}

} // namespace

} // namespace Tasquel
