#pragma once

#include "pendrix/DialogHandles.h"

#include <cstdint>

namespace Pendrix {

// The colour dialog's record (36 bytes in the platform's form). The custom
// colour table it points at has 16 entries; the dialog reads them and
// writes back what the user defined.
struct CHOOSECOLOR {
    // The platform's fields, in its order and under its names.
    //@{
    std::uint32_t lStructSize = 0;
    HWND hwndOwner = 0;
    HINSTANCE hInstance = 0;
    COLORREF rgbResult = 0;
    COLORREF* lpCustColors = nullptr;
    std::uint32_t Flags = 0;
    std::int32_t lCustData = 0;
    void* lpfnHook = nullptr;
    const char* lpTemplateName = nullptr;
    //@}
};

// The entries of the custom colour table.
constexpr int CustomColorCount = 16;

namespace ChooseColorFlag {
constexpr std::uint32_t RgbInit = 0x1;
constexpr std::uint32_t FullOpen = 0x2;
constexpr std::uint32_t PreventFullOpen = 0x4;
} // namespace ChooseColorFlag

} // namespace Pendrix
