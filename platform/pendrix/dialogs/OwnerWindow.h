#pragma once

#include "pendrix/DialogHandles.h"

#include <Qt>

class QWidget;

namespace Pendrix {

// The window a 32-bit window handle names: a widget of this application
// whose native window has that id. Callers fill hOwner from winId().
class OwnerWindow {
public:
    // None for 0 and for numbers that name no window of this application.
    static QWidget* find(HWND window);

    // Logical pixels per inch of the window's screen, or of the primary
    // screen without a window.
    static int pixelsPerInch(const QWidget* window, Qt::Orientation direction);
};

} // namespace Pendrix
