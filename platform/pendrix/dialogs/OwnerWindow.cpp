/*
 * Maps a platform window handle back to a widget of this application, and reports logical pixels
 * per inch for a window or for the primary screen.
 */
#include "platform/pendrix/dialogs/OwnerWindow.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace Pendrix {

QWidget* OwnerWindow::find(HWND window)
{
    if (window == 0)
        return nullptr;
    // internalWinId() reads the id without creating native windows.
    for (QWidget* widget : QApplication::allWidgets()) {
        const WId id = widget->internalWinId();
        // Both sides are cut to 32 bits, the handle's width. The first widget whose low 32 bits
        // match wins.
        if (id && std::uint32_t(id) == std::uint32_t(window))
            return widget;
    }
    return nullptr;
}

int OwnerWindow::pixelsPerInch(const QWidget* window, Qt::Orientation direction)
{
    const bool across = direction == Qt::Horizontal;
    if (window)
        return across ? window->logicalDpiX() : window->logicalDpiY();
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 96;
    // Qt gives fractional dots per inch, and they round to the nearest whole number, so 95.5
    // becomes 96.
    return int(std::lround(across ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY()));
}

} // namespace Pendrix
