/*
 * Checks Form1 under a real window manager and at whatever resolution the run sets. Before each
 * test the fixture shows the form and waits until it is exposed and framed, detected by the frame
 * geometry differing from the client geometry. Sizes and places are derived from the design's
 * twips at the form's actual logical dpi, not compared with the 96 dpi pixels directly. Focus
 * order and maximising rely on the window manager activating and resizing the window.
 */
#include "automation-client/ScratchRegistry.h"
#include "startup/form/Form1.h"
#include "startup/form/DesignedControls.h"

#include <QApplication>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

using Orvelin::Form1;

namespace {

// How long the window manager may take to frame, place or maximise.
constexpr int WindowManagerMilliseconds = 5000;

// 1440 twips make an inch, and the result is rounded to the nearest pixel: 8565 twips at 96 dpi
// give 571.
int pixels(int twips, int dotsPerInch)
{
    return int(std::lround(twips * dotsPerInch / 1440.0));
}

// The control named in the design that holds `widget`, or the empty name.
QString hostingControl(const Form1& form, QWidget* widget)
{
    // Climbs to the widget directly under the form, so focus on a control's inner part counts for
    // the control; a widget outside the form runs out to null and yields the empty name.
    while (widget && widget->parentWidget() != &form)
        widget = widget->parentWidget();
    return widget ? widget->objectName() : QString();
}

class Form1UnderWindowManager : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form, WindowManagerMilliseconds));
        ASSERT_TRUE(QTest::qWaitFor([&] { return form.frameGeometry() != form.geometry(); },
                                    WindowManagerMilliseconds));
    }

    const ScratchRegistry registry;
    Form1 form;
};

} // namespace

TEST_F(Form1UnderWindowManager, IsFramedWithItsDesignClientAreaAtTheScreensResolution)
{
    // A run that sets the resolution gets it.
    if (const int forced = qEnvironmentVariableIntValue("QT_FONT_DPI")) {
        ASSERT_EQ(form.logicalDpiY(), forced);
    }
    EXPECT_GT(form.frameGeometry().height(), form.height());
    EXPECT_EQ(form.size(), QSize(pixels(Form1::ClientWidthTwips, form.logicalDpiX()),
                                 pixels(Form1::ClientHeightTwips, form.logicalDpiY())));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Form1"));
}

// Whatever the resolution, every edge of every control lies within half a
// pixel of its designed place.
TEST_F(Form1UnderWindowManager, PlacesEachControlWithinHalfAPixelOfItsDesign)
{
    const double pixelsPerTwipAcross = form.logicalDpiX() / 1440.0;
    const double pixelsPerTwipDown = form.logicalDpiY() / 1440.0;
    for (const ExpectedControl& control : PlacedControls) {
        const QWidget* widget = form.findChild<QWidget*>(QLatin1String(control.name));
        ASSERT_NE(widget, nullptr) << control.name;
        // Turns 96 dpi pixels back into design twips at 15 per pixel: Data1's x of 8 is 120 twips,
        // which at 120 dpi is 10 pixels.
        const QRect twips(control.pixels.topLeft() * TwipsPerPixelAtScreenDpi,
                          control.pixels.size() * TwipsPerPixelAtScreenDpi);
        const QRect placed = widget->geometry();
        // Each of the four edges is checked separately, so rounding a place and rounding a size
        // cannot add up to more than half a pixel on either edge.
        EXPECT_NEAR(placed.x(), twips.x() * pixelsPerTwipAcross, 0.5) << control.name;
        EXPECT_NEAR(placed.y(), twips.y() * pixelsPerTwipDown, 0.5) << control.name;
        EXPECT_NEAR(placed.x() + placed.width(), (twips.x() + twips.width()) * pixelsPerTwipAcross, 0.5)
            << control.name;
        EXPECT_NEAR(placed.y() + placed.height(), (twips.y() + twips.height()) * pixelsPerTwipDown, 0.5)
            << control.name;
    }
}

// Tab goes through the controls that take the focus in the order they were
// put on the form, and from the last back to the first.
TEST_F(Form1UnderWindowManager, TabMovesTheFocusThroughTheControls)
{
    // Focus moves are checked only once the form is the active window.
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form, WindowManagerMilliseconds));
    const QStringList tabOrder = {"Data1",      "DBGrid1",     "UpDown1",      "DBList1",       "DBCombo1",
                                  "TabStrip1",  "TreeView1",   "ListView1",    "Slider1",       "ImageCombo1",
                                  "UpDown2",    "MonthView1",  "DTPicker1",    "MSFlexGrid1",   "Adodc1",
                                  "DataGrid1",  "DataList1",   "DataCombo1",   "PictureFormat1", "MSHFlexGrid1",
                                  "nkCombo1",   "nkCboDAO1",   "DataRepeater1"};
    QStringList visited;
    // Stops once the list has grown one past the design order, that is, after returning to the
    // first control. Consecutive focus changes within one control count once; 60 presses bound the
    // loop if focus never wraps.
    for (int press = 0; press < 60 && visited.size() <= tabOrder.size(); ++press) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        const QString control = hostingControl(form, focused);
        if (visited.isEmpty() || visited.last() != control)
            visited << control;
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    // Controls that never take focus, such as the animations and the tab strip's neighbours
    // without focus, are absent from the expected order, which ends by wrapping to the first.
    EXPECT_EQ(visited.join(u' '), (tabOrder + QStringList{tabOrder.first()}).join(u' '));
}

TEST_F(Form1UnderWindowManager, MaximisedKeepsTheBarsAtTheBottom)
{
    const QSize normal = form.size();
    form.showMaximized();
    // showMaximized returns before the window manager resizes the window, so the test waits for
    // the height to grow.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.size().height() > normal.height(); }, WindowManagerMilliseconds));
    const QWidget* statusBar = form.findChild<QWidget*>(QStringLiteral("StatusBar1"));
    const QWidget* progressBar = form.findChild<QWidget*>(QStringLiteral("ProgressBar1"));
    const QWidget* toolbar = form.findChild<QWidget*>(QStringLiteral("Toolbar1"));
    ASSERT_TRUE(statusBar && progressBar && toolbar);
    // geometry().bottom() is the last row, y + height − 1, so each bar must touch the one below
    // with no gap or overlap.
    EXPECT_EQ(statusBar->geometry().bottom(), form.height() - 1);
    EXPECT_EQ(progressBar->geometry().bottom(), statusBar->geometry().top() - 1);
    EXPECT_EQ(toolbar->geometry().bottom(), progressBar->geometry().top() - 1);
    for (const QWidget* bar : {statusBar, progressBar, toolbar})
        EXPECT_EQ(bar->width(), form.width()) << qPrintable(bar->objectName());
}
