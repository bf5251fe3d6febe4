// The font and colour dialogs as users meet them: framed and focused by a
// real window manager, driven by keys and clicks that come through the X
// server (xdotool). Run by scripts/with-window-manager.sh.
#include "pendrix/cdg.h"
#include "platform/pendrix/dialogs/QtDialogPlatform.h"

#include "tests/fixtures/ModalWindow.h"

#include "DialogParts.h"
#include "ErrorNumber.h"

#include <QColorDialog>
#include <QLineEdit>
#include <QListView>
#include <QProcess>
#include <QPushButton>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

using namespace Pendrix;

namespace {

bool xdotool(const QStringList& arguments)
{
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

void press(const char* keys)
{
    EXPECT_TRUE(xdotool({QStringLiteral("key"), QLatin1String(keys)})) << keys;
}

// A click in the middle of a widget, where the window manager put it.
void click(const QWidget& widget)
{
    const QPoint centre = widget.mapToGlobal(widget.rect().center());
    EXPECT_TRUE(xdotool({QStringLiteral("mousemove"), QString::number(centre.x()), QString::number(centre.y()),
                         QStringLiteral("click"), QStringLiteral("1")}));
}

bool isActiveModal(const QWidget& dialog)
{
    return QApplication::activeModalWidget() == &dialog && dialog.isActiveWindow();
}

// Keys go to the window that has the focus; a dialog that never gets it
// fails the test and is cancelled.
bool waitForFocus(QDialog& dialog)
{
    if (waitUntil([&] { return isActiveModal(dialog); }))
        return true;
    ADD_FAILURE() << "the dialog never got the focus";
    dialog.reject();
    return false;
}

// A window the keys should have closed but did not fails the test and is
// cancelled, with any dialog it opened, so that the test ends.
void expectClosed(QDialog& dialog, const char* why)
{
    if (waitUntil([&] { return !dialog.isVisible(); }, 3000))
        return;
    ADD_FAILURE() << why;
    while (auto* open = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
        open->reject();
}

class UnderAWindowManager : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), u"xcb"_qs) << "run through scripts/with-window-manager.sh";
        control.setCancelError(true);
        control.setFontName(u"DejaVu Sans"_qs);
        control.setFontSize(12);
    }

    cdg control;
};

} // namespace

TEST_F(UnderAWindowManager, EnterConfirmsAFreshlyOpenedFontDialog)
{
    bool colorsOpened = false;
    whenModal<QDialog>([&](QDialog& dialog) {
        if (!waitForFocus(dialog))
            return;
        ColorDialogCatcher colors;
        press("Return");
        expectClosed(dialog, "Enter left the font dialog open");
        colorsOpened = colors.opened();
    });
    EXPECT_EQ(errorNumber([&] { control.ShowFont(); }), 0);
    EXPECT_FALSE(colorsOpened);
    EXPECT_EQ(control.FontName(), u"DejaVu Sans"_qs);
    EXPECT_EQ(control.FontSize(), 12);
}

// Tab walks the dialog as far as the colour button; Enter there is the
// user's wish to choose a colour.
TEST_F(UnderAWindowManager, EnterOnTheColourButtonTheUserTabbedToOpensTheColours)
{
    bool colorsOpened = false;
    whenModal<QDialog>([&](QDialog& dialog) {
        if (!waitForFocus(dialog))
            return;
        auto* colorButton = partOrCancel<QPushButton>(dialog, u"colorButton");
        if (!colorButton)
            return;
        for (int tabs = 0; tabs < 30 && !colorButton->hasFocus(); ++tabs) {
            QWidget* before = QApplication::focusWidget();
            press("Tab");
            waitUntil([&] { return QApplication::focusWidget() != before; }, 1000);
        }
        EXPECT_TRUE(colorButton->hasFocus()) << "Tab never reached the colour button";
        ColorDialogCatcher colors;
        press("Return");
        waitUntil([&] { return colors.opened() && isActiveModal(dialog); }, 3000);
        colorsOpened = colors.opened();
        press("Escape");
        expectClosed(dialog, "Escape left the font dialog open");
    });
    EXPECT_EQ(errorNumber([&] { control.ShowFont(); }), int(DialogError::Cancelled));
    EXPECT_TRUE(colorsOpened);
}

// Typed at the keyboard into the size field the user clicked: what the
// record's tenths of a point carry comes back, the rest is refused as it
// is typed.
TEST_F(UnderAWindowManager, TheSizeTypedComesBackInTenthsOfAPoint)
{
    const struct {
        const char* typed;
        int tenths;
    } cases[] = {{"10.5", 105}, {"10.25", 102}, {"600", 600}, {"7", 70}};
    for (const auto& c : cases) {
        QtDialogPlatform platform;
        LOGFONT font;
        std::strcpy(font.lfFaceName, "DejaVu Sans");
        font.lfHeight = 16;
        CHOOSEFONT record;
        record.lpLogFont = &font;
        record.iPointSize = 120;
        record.Flags = ChooseFontFlag::ScreenFonts | ChooseFontFlag::InitToLogFont | ChooseFontFlag::Effects;
        QString shown;
        whenModal<QDialog>([&](QDialog& dialog) {
            if (!waitForFocus(dialog))
            return;
            auto* field = partOrCancel<QLineEdit>(dialog, u"fontSizeEdit");
            if (!field)
                return;
            click(*field);
            waitUntil([&] { return field->hasFocus(); }, 2000);
            press("ctrl+a");
            EXPECT_TRUE(xdotool({QStringLiteral("type"), QLatin1String(c.typed)}));
            waitUntil([&] { return !field->text().isEmpty() && field->text() != u"12"_qs; }, 2000);
            shown = field->text();
            press("Return");
            expectClosed(dialog, "Enter in the size field left the dialog open");
        });
        ASSERT_EQ(platform.ChooseFontA(record), 1) << c.typed;
        EXPECT_EQ(record.iPointSize, c.tenths) << c.typed << " shown as " << shown.toStdString();
    }
}
