#include "platform/pendrix/dialogs/QtDialogPlatform.h"

namespace Pendrix {

std::int32_t QtDialogPlatform::SHObjectProperties(HWND, std::uint32_t, const char*, const char*)
{
    return 0;
}

} // namespace Pendrix
