/*
 * Converts between packed colour numbers and Qt colours: red sits in the low byte, green in the
 * next, blue in the third.
 */
#include "platform/pendrix/dialogs/ColorRef.h"

namespace Pendrix {

QColor ColorRef::toColor(COLORREF value)
{
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

COLORREF ColorRef::fromColor(const QColor& color)
{
    const QColor rgb = color.toRgb();
    return COLORREF(rgb.red()) | COLORREF(rgb.green()) << 8 | COLORREF(rgb.blue()) << 16;
}

} // namespace Pendrix
