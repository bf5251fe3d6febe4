#include "platform/pendrix/dialogs/QtDialogPlatform.h"

namespace Pendrix {

std::int32_t QtDialogPlatform::RunFileDlg(HWND, HICON, const char*, const char*, const char*, std::uint32_t)
{
    return 0;
}

std::uint32_t QtDialogPlatform::WinExec(const char*, std::uint32_t)
{
    return ERROR_FILE_NOT_FOUND;
}

} // namespace Pendrix
