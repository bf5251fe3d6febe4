#include "platform/pendrix/dialogs/QtDialogPlatform.h"

namespace Pendrix {

std::int32_t QtDialogPlatform::RestartDialog(HWND, const char*, std::uint32_t)
{
    return 0;
}

std::int32_t QtDialogPlatform::ExitWindowsDialog(HWND)
{
    return 0;
}

} // namespace Pendrix
