// Ending the session: the restart and shut-down dialogs, which ask the
// login manager once the user confirmed.
#include "platform/pendrix/dialogs/QtDialogPlatform.h"

#include "platform/pendrix/dialogs/ByteText.h"
#include "platform/pendrix/dialogs/OwnerWindow.h"
#include "platform/pendrix/session/RestartPrompt.h"
#include "platform/pendrix/session/SessionEnding.h"
#include "platform/pendrix/session/ShutDownDialog.h"

namespace Pendrix {

std::int32_t QtDialogPlatform::RestartDialog(HWND owner, const char* reason, std::uint32_t flags)
{
    QWidget* window = OwnerWindow::find(owner);
    // A null reason gives empty text rather than decoding.
    RestartPrompt prompt(reason ? ByteText::decode(QByteArray(reason)) : QString(), flags, window);
    // Cancelling the prompt ends nothing and returns 0.
    if (prompt.exec() != QDialog::Accepted)
        return 0;
    // Of flags, only EWX_FORCE decides whether the ending is forced. The prompt's title goes along
    // with the request, and 1 is returned only when the request succeeds.
    return SessionEnding::request(window, prompt.ending(), flags & EWX_FORCE, prompt.windowTitle()) ? 1 : 0;
}

std::int32_t QtDialogPlatform::ExitWindowsDialog(HWND owner)
{
    QWidget* window = OwnerWindow::find(owner);
    ShutDownDialog dialog(window);
    if (dialog.exec() != QDialog::Accepted)
        return 0;
    // The shut-down dialog never forces the ending.
    return SessionEnding::request(window, dialog.ending(), false, dialog.windowTitle()) ? 1 : 0;
}

} // namespace Pendrix
