#pragma once

#include "pendrix/DialogHandles.h"

#include <QString>
#include <cstdint>

namespace Pendrix {

// The font properties of the control, which the font dialog starts from and
// answers in.
struct FontSettings {
    // The control's FontName, FontSize, Bold, Italic, Underline, StrikeThru
    // and RGBResult.
    //@{
    QString name;
    std::int32_t size = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeThru = false;
    COLORREF color = 0;
    //@}
};

} // namespace Pendrix
