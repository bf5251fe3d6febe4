#pragma once

#include "pendrix/DialogHandles.h"

#include <cstdint>

namespace Pendrix {

// The print dialog's record (66 bytes in the platform's form). The printer
// settings and names travel in global memory blocks the record names; the
// dialog answers in new blocks and, when asked, a device context.
struct PRINTDLG {
    // The platform's fields, in its order and under its names.
    //@{
    std::uint32_t lStructSize = 0;
    HWND hwndOwner = 0;
    HGLOBAL hDevMode = 0;
    HGLOBAL hDevNames = 0;
    HDC hDC = 0;
    std::uint32_t Flags = 0;
    std::uint16_t nFromPage = 0;
    std::uint16_t nToPage = 0;
    std::uint16_t nMinPage = 0;
    std::uint16_t nMaxPage = 0;
    std::uint16_t nCopies = 0;
    HINSTANCE hInstance = 0;
    std::int32_t lCustData = 0;
    void* lpfnPrintHook = nullptr;
    void* lpfnSetupHook = nullptr;
    const char* lpPrintTemplateName = nullptr;
    const char* lpSetupTemplateName = nullptr;
    HGLOBAL hPrintTemplate = 0;
    HGLOBAL hSetupTemplate = 0;
    //@}
};

// The bits of PRINTDLG::Flags that the platform layer acts on.
namespace PrintDlgFlag {
// The flag bits, under the names of the control's cdlPD flags.
//@{
constexpr std::uint32_t NoSelection = 0x4;
constexpr std::uint32_t NoPageNums = 0x8;
constexpr std::uint32_t Collate = 0x10;
constexpr std::uint32_t PrintToFile = 0x20;
constexpr std::uint32_t ReturnDC = 0x100;
constexpr std::uint32_t ReturnIC = 0x200;
constexpr std::uint32_t DisablePrintToFile = 0x80000;
constexpr std::uint32_t HidePrintToFile = 0x100000;
//@}
} // namespace PrintDlgFlag

// The flags of GlobalAlloc.
namespace GlobalMemoryFlag {
// A block that can move in memory, and one that starts zeroed.
//@{
constexpr std::uint32_t Moveable = 0x2;
constexpr std::uint32_t ZeroInit = 0x40;
//@}
} // namespace GlobalMemoryFlag

} // namespace Pendrix
