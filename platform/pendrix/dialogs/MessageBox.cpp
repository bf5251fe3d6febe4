/*
 * Shows a modal Qt message box built from the platform's style number and returns the platform's
 * number for the answer. iconOf reads the icon from bits 4 to 7 and buttonsOf reads the button set
 * from bits 0 to 3. Each button is paired with its platform number. show adds those buttons, runs
 * the box, and maps the standard button pressed back through the same pairs.
 */
#include "platform/pendrix/dialogs/MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <utility>
#include <vector>

namespace Pendrix {

namespace {

QMessageBox::Icon iconOf(std::uint32_t style)
{
    // Only bits 4 to 7 count, and any other value there gives no icon. For example, style 0x24
    // masks to 0x20 and gets the question icon.
    switch (style & 0xF0) {
    case 0x10:
        return QMessageBox::Critical;
    case 0x20:
        return QMessageBox::Question;
    case 0x30:
        return QMessageBox::Warning;
    case 0x40:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

using Button = std::pair<QMessageBox::StandardButton, std::int32_t>;

// A button set the platform does not know gets OK alone, as there.
std::vector<Button> buttonsOf(std::uint32_t style)
{
    const Button ok{QMessageBox::Ok, 1}, cancel{QMessageBox::Cancel, 2}, abort{QMessageBox::Abort, 3},
        retry{QMessageBox::Retry, 4}, ignore{QMessageBox::Ignore, 5}, yes{QMessageBox::Yes, 6},
        no{QMessageBox::No, 7};
    // Only bits 0 to 3 pick the set. Style 0x24 masks to 4 and gives Yes and No, which answer 6 or
    // 7.
    switch (style & 0xF) {
    case 1:
        return {ok, cancel};
    case 2:
        return {abort, retry, ignore};
    case 3:
        return {yes, no, cancel};
    case 4:
        return {yes, no};
    case 5:
        return {retry, cancel};
    default:
        return {ok};
    }
}

} // namespace

std::int32_t MessageBox::show(QWidget* owner, const QString& text, const QString& caption, std::uint32_t style)
{
    // The box starts with no buttons so that the pairs below alone decide them. Without an owner,
    // the active window parents the box.
    QMessageBox box(iconOf(style), caption, text, QMessageBox::NoButton, owner ? owner : QApplication::activeWindow());
    const std::vector<Button> buttons = buttonsOf(style);
    for (const Button& button : buttons)
        box.addButton(button.first);
    // With standard buttons, exec returns the StandardButton of the button clicked, and that is
    // matched against the pairs.
    const int pressed = box.exec();
    for (const Button& button : buttons)
        if (button.first == pressed)
            return button.second;
    // Closed without a button: the platform answers Cancel where there is one.
    return buttons.size() > 1 ? 2 : 1;
}

} // namespace Pendrix
