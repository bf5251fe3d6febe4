// The run dialog and the program launcher of QtDialogPlatform.
#include "platform/pendrix/dialogs/QtDialogPlatform.h"

#include "platform/pendrix/dialogs/ByteText.h"
#include "platform/pendrix/dialogs/IconTable.h"
#include "platform/pendrix/dialogs/OwnerWindow.h"
#include "platform/pendrix/launcher/DesktopLauncher.h"
#include "platform/pendrix/launcher/RunDialog.h"

namespace Pendrix {

namespace {

// A null text is the empty one.
QString text(const char* bytes)
{
    return ByteText::decode(QByteArray(bytes));
}

} // namespace

std::int32_t QtDialogPlatform::RunFileDlg(HWND owner, HICON icon, const char* directory, const char* title,
                                          const char* prompt, std::uint32_t flags)
{
    const QPixmap* picture = IconTable::find(icon);
    RunDialog dialog(text(title), text(prompt), picture ? *picture : QPixmap(), text(directory), flags,
                     OwnerWindow::find(owner));
    return dialog.exec() == QDialog::Accepted ? 1 : 0;
}

// The window style is the desktop's to choose: a started program's windows
// open as the window manager places them.
std::uint32_t QtDialogPlatform::WinExec(const char* commandLine, std::uint32_t)
{
    return DesktopLauncher::start(text(commandLine));
}

} // namespace Pendrix
