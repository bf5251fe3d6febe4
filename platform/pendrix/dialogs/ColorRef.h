#pragma once

#include "pendrix/DialogHandles.h"

#include <QColor>

namespace Pendrix {

// Between the platform's colour numbers and Qt's colours.
class ColorRef {
public:
    static QColor toColor(COLORREF value);
    static COLORREF fromColor(const QColor& color);
};

} // namespace Pendrix
