/*
 * Opens the properties of a named object for the window that owner stands for. A null name or page
 * counts as empty text, and the result is whatever ObjectProperties::show returns.
 */
#include "platform/pendrix/dialogs/ByteText.h"
#include "platform/pendrix/dialogs/OwnerWindow.h"
#include "platform/pendrix/dialogs/QtDialogPlatform.h"
#include "platform/pendrix/properties/ObjectProperties.h"

namespace Pendrix {

std::int32_t QtDialogPlatform::SHObjectProperties(HWND owner, std::uint32_t type, const char* name, const char* page)
{
    return ObjectProperties::show(OwnerWindow::find(owner), type, ByteText::decode(name ? name : ""),
                                  ByteText::decode(page ? page : ""));
}

} // namespace Pendrix
