#include "dialogs/ColorDialogRecord.h"

namespace Pendrix {

namespace {

constexpr std::uint32_t RecordSize = 36;
// The colour group of the flags: RGB init, full open, prevent full open, help.
constexpr std::uint32_t ColorFlags = 0xF;

} // namespace

ColorDialogRecord::ColorDialogRecord(HWND owner, HINSTANCE instance, COLORREF initial, std::int32_t flags)
{
    customColors_.fill(0xFFFFFFFF);
    record_.lStructSize = RecordSize;
    record_.hwndOwner = owner;
    record_.hInstance = instance;
    record_.rgbResult = initial;
    record_.lpCustColors = customColors_.data();
    record_.Flags = std::uint32_t(flags) & ColorFlags;
}

} // namespace Pendrix
