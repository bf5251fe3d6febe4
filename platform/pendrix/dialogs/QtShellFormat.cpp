#include "platform/pendrix/dialogs/QtDialogPlatform.h"

namespace Pendrix {

std::uint32_t QtDialogPlatform::SHFormatDrive(HWND, std::uint32_t, std::uint32_t, std::uint32_t)
{
    return SHFMT_NOFORMAT;
}

} // namespace Pendrix
