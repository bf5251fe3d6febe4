#pragma once

#include "pendrix/DialogHandles.h"
#include "pendrix/LOGFONT.h"

#include <cstdint>

namespace Pendrix {

// The font dialog's record (60 bytes in the platform's form). The dialog
// starts from the font record it points at and writes the chosen font back
// into it.
struct CHOOSEFONT {
    // The platform's fields, in its order and under its names.
    //@{
    std::uint32_t lStructSize = 0;
    HWND hwndOwner = 0;
    HDC hDC = 0;
    LOGFONT* lpLogFont = nullptr;
    std::int32_t iPointSize = 0;
    std::uint32_t Flags = 0;
    COLORREF rgbColors = 0;
    std::int32_t lCustData = 0;
    void* lpfnHook = nullptr;
    const char* lpTemplateName = nullptr;
    HINSTANCE hInstance = 0;
    char* lpszStyle = nullptr;
    std::uint16_t nFontType = 0;
    std::uint16_t alignment = 0;
    std::int32_t nSizeMin = 0;
    std::int32_t nSizeMax = 0;
    //@}
};

namespace ChooseFontFlag {
constexpr std::uint32_t ScreenFonts = 0x1;
constexpr std::uint32_t InitToLogFont = 0x40;
constexpr std::uint32_t Effects = 0x100;
} // namespace ChooseFontFlag

namespace FontType {
constexpr std::uint16_t Bold = 0x100;
constexpr std::uint16_t Italic = 0x200;
constexpr std::uint16_t Regular = 0x400;
constexpr std::uint16_t Screen = 0x2000;
} // namespace FontType

} // namespace Pendrix
