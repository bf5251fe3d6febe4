/*
 * Checks Form1 offscreen, with no window manager, against the design in DesignedControls.h. It
 * covers each placed control's class and pixel rectangle, the bars docked along the bottom, the
 * components that have no window, and a few control behaviours. The fixture asserts a 96 dpi
 * screen first, since every expected rectangle is in pixels at that resolution. It also holds an
 * empty ScratchRegistry so the dialog control is absent. The two dialog tests build their own form
 * after preparing a registry, so the registry is in place before the form exists.
 */
#include "automation-client/ScratchRegistry.h"
#include "fixtures/ModalWindow.h"
#include "startup/form/DesignedControls.h"
#include "startup/form/Form1.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QCalendarWidget>
#include <QColorDialog>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <gtest/gtest.h>

using Orvelin::Form1;

namespace {

// Only direct children count, so a same-named widget nested inside some control cannot satisfy a
// lookup.
QWidget* hosted(const Form1& form, const char* name)
{
    return form.findChild<QWidget*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
}

// Walks the bars up from the form's bottom edge; each must span the full width and sit directly on
// the one below. At height 453 the status bar takes rows 436–452, the progress bar 419–435 and the
// toolbar 391–418.
void expectDockedAtBottom(const Form1& form)
{
    int bottom = form.height();
    for (const ExpectedControl& bar : DockedBars) {
        const QWidget* widget = hosted(form, bar.name);
        // ASSERT leaves only this helper, so the remaining bars go unchecked after a missing one.
        ASSERT_NE(widget, nullptr) << bar.name;
        EXPECT_TRUE(widget->inherits(bar.kind)) << bar.name;
        EXPECT_EQ(widget->geometry(), QRect(0, bottom - bar.pixels.height(), form.width(), bar.pixels.height()))
            << bar.name;
        bottom -= bar.pixels.height();
    }
}

class Form1Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every pixel in DesignedControls.h assumes 96 dpi, so any other resolution aborts the
        // test here.
        ASSERT_EQ(form.logicalDpiX(), ScreenDpi);
        ASSERT_EQ(form.logicalDpiY(), ScreenDpi);
    }

    // No registry names the dialog control unless a test registers it.
    const ScratchRegistry registry;
    Form1 form;
};

} // namespace

TEST_F(Form1Test, HasItsCaptionAndDesignClientArea)
{
    form.show();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Form1"));
    // 571×453 is the design's client area at 96 dpi.
    EXPECT_EQ(form.size(), QSize(571, 453));
}

TEST_F(Form1Test, HostsEachControlOfItsKindAtItsDesignPlace)
{
    form.show();
    for (const ExpectedControl& control : PlacedControls) {
        const QWidget* widget = hosted(form, control.name);
        ASSERT_NE(widget, nullptr) << control.name;
        EXPECT_TRUE(widget->inherits(control.kind)) << control.name << " is a " << widget->metaObject()->className();
        EXPECT_EQ(widget->geometry(), control.pixels) << control.name;
        EXPECT_TRUE(widget->isVisible()) << control.name;
    }
}

TEST_F(Form1Test, DockedBarsStackAtTheBottomAcrossTheWholeWidthWhateverTheSize)
{
    form.show();
    expectDockedAtBottom(form);
    // One larger and one smaller size; at 300×200 the form is shorter than some controls, yet the
    // bars must still follow the new bottom and width.
    for (const QSize size : {QSize(900, 700), QSize(300, 200)}) {
        form.resize(size);
        expectDockedAtBottom(form);
    }
}

TEST_F(Form1Test, ControlsThatShowNothingHaveNoWindow)
{
    for (const char* name : ControlsWithoutWindow) {
        const QObject* control = form.findChild<QObject*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
        ASSERT_NE(control, nullptr) << name;
        // These exist as child objects of the form but are not widgets.
        EXPECT_FALSE(control->isWidgetType()) << name;
    }
}

// Nothing on the form that the design does not name, and no name twice.
TEST_F(Form1Test, EveryChildIsADesignedControlOnce)
{
    QStringList designed;
    for (const ExpectedControl& control : PlacedControls)
        designed << QLatin1String(control.name);
    for (const ExpectedControl& bar : DockedBars)
        designed << QLatin1String(bar.name);
    for (const char* name : ControlsWithoutWindow)
        designed << QLatin1String(name);

    QStringList found;
    // children() lists every direct child, widget or not, so an unnamed extra object would show up
    // as an empty name and break the match.
    for (const QObject* child : form.children())
        found << child->objectName();
    found.sort();
    designed.sort();
    EXPECT_EQ(found, designed);
}

TEST_F(Form1Test, DataControlsShowTheirCaptionBetweenFourNavigationButtons)
{
    for (const char* name : {"Data1", "Adodc1"}) {
        const QWidget* control = hosted(form, name);
        ASSERT_NE(control, nullptr) << name;
        EXPECT_EQ(control->property("caption").toString(), QLatin1String(name));
        QStringList buttons;
        // findChildren also searches nested children, and the texts are compared in the order it
        // returns the buttons.
        for (const QWidget* button : control->findChildren<QWidget*>()) {
            if (button->inherits("QToolButton"))
                buttons << button->property("text").toString();
        }
        EXPECT_EQ(buttons, QStringList({"|<", "<", ">", ">|"})) << name;
    }
}

TEST_F(Form1Test, GridsAndListsAreEmptyWithTheirHeaders)
{
    for (const char* name : {"DBGrid1", "DataGrid1", "MSFlexGrid1", "MSHFlexGrid1"}) {
        const auto* grid = qobject_cast<const QTableWidget*>(hosted(form, name));
        ASSERT_NE(grid, nullptr) << name;
        EXPECT_FALSE(grid->horizontalHeader()->isHidden()) << name;
        // Rows and columns may exist, but no cell may hold an item.
        for (int row = 0; row < grid->rowCount(); ++row) {
            for (int column = 0; column < grid->columnCount(); ++column)
                EXPECT_EQ(grid->item(row, column), nullptr) << name;
        }
    }
    for (const char* name : {"DBList1", "DataList1", "ListView1"})
        EXPECT_EQ(qobject_cast<const QListWidget*>(hosted(form, name))->count(), 0) << name;
    const auto* coolBar = qobject_cast<const QSplitter*>(hosted(form, "CoolBar1"));
    ASSERT_NE(coolBar, nullptr);
    // The cool bar is a splitter holding three widgets.
    EXPECT_EQ(coolBar->count(), 3);
}

TEST_F(Form1Test, UpDownStepsItsValueWithinItsRange)
{
    auto* upDown = qobject_cast<QAbstractSlider*>(hosted(form, "UpDown1"));
    ASSERT_NE(upDown, nullptr);
    auto* up = upDown->findChild<QAbstractButton*>(QStringLiteral("Up"));
    auto* down = upDown->findChild<QAbstractButton*>(QStringLiteral("Down"));
    ASSERT_TRUE(up && down);
    // Down first pins the value at the minimum. maximum + 2 presses up then overshoot the top when
    // the range starts at zero or above, so ending at the maximum shows the value is clamped.
    down->click();
    EXPECT_EQ(upDown->value(), upDown->minimum());
    for (int i = 0; i < upDown->maximum() + 2; ++i)
        up->click();
    EXPECT_EQ(upDown->value(), upDown->maximum());
    down->click();
    EXPECT_EQ(upDown->value(), upDown->maximum() - 1);
}

TEST(Form1DialogControl, IsAWorkingDialogControlWhenItsLibraryIsRegistered)
{
    const ScratchRegistry registry;
    // The library is registered in a fresh scratch registry before the form is built, so the form
    // can create its cdg1 control.
    ASSERT_TRUE(ScratchRegistry::registerLibrary(PENDRIX_LIBRARY));
    Form1 form;
    form.show();
    QObject* control = form.cdg1();
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->objectName(), QStringLiteral("cdg1"));
    EXPECT_EQ(control->parent(), &form);
    EXPECT_STREQ(control->metaObject()->className(), "cdg");
    ASSERT_TRUE(control->isWidgetType());
    // The control is a widget owned by the form but stays hidden.
    EXPECT_FALSE(static_cast<QWidget*>(control)->isVisible());
    // It runs its dialogs for the form and keeps the result.
    whenModal<QColorDialog>([](QColorDialog& dialog) {
        dialog.setCurrentColor(QColor(0x12, 0x34, 0x56));
        dialog.accept();
    });
    ASSERT_TRUE(QMetaObject::invokeMethod(control, "ShowColor"));
    // The result puts red in the low byte: red 0x12, green 0x34 and blue 0x56 give 0x563412.
    EXPECT_EQ(control->property("RGBResult"), QVariant(0x563412));
}

TEST(Form1DialogControl, FormComesUpWithoutItWhenItCannotBeCreated)
{
    // The third registry text lacks the closing bracket of its section header.
    const struct {
        const char* why;
        QByteArray registryText;
    } cases[] = {
        {"not registered", ""},
        {"library missing", "[Pendrix.cdg]\nClassId={61240E0D-1FC9-467C-BD8F-83EBD3AB7B71}\n"
                            "Library=/nonexistent/libPendrix.so\n"},
        {"registry unreadable", "[Pendrix.cdg\nClassId={61240E0D-1FC9-467C-BD8F-83EBD3AB7B71}\n"},
    };
    for (const auto& c : cases) {
        const ScratchRegistry registry;
        registry.write(c.registryText);
        Form1 form;
        form.show();
        // In every case the form still comes up, without cdg1 but with its other controls, such as
        // the toolbar.
        EXPECT_EQ(form.cdg1(), nullptr) << c.why;
        EXPECT_EQ(form.findChild<QObject*>(QStringLiteral("cdg1")), nullptr) << c.why;
        EXPECT_NE(hosted(form, "Toolbar1"), nullptr) << c.why;
    }
}
