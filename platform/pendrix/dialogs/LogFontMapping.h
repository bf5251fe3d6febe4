#pragma once

#include "pendrix/LOGFONT.h"

#include <QFont>
#include <cstdint>

namespace Pendrix {

// Between font records and Qt's fonts. Heights are in pixels of a device
// with the given resolution; Qt's sizes are in points.
class LogFontMapping {
public:
    static QFont toFont(const LOGFONT& record, int pixelsPerInch);
    static void write(LOGFONT& record, const QFont& font, int pixelsPerInch);
    // The font-type bits of the platform's font dialog for a font.
    static std::uint16_t fontType(const QFont& font);
};

} // namespace Pendrix
