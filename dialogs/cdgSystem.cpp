// The control's methods that hand the user to the system: the run, restart
// and shut-down dialogs, formatting a drive, and property sheets and
// settings pages.
#include "pendrix/cdg.h"

#include "pendrix/DialogError.h"
#include "platform/pendrix/dialogs/ByteText.h"

using namespace Pendrix;

namespace {

// Bits 4 to 7 of flags are the run dialog's, bits 0 to 2 the restart
// dialog's, and bits 8 to 11 the object-properties code.
//@{
constexpr std::uint32_t RunBits = 0xF0;
constexpr std::uint32_t RestartBits = 7;
constexpr std::uint32_t ObjectCodeBits = 0xF00;
//@}

// The settings pages codes 3 to 9 start, as the platform's launcher knows
// them; it maps each to the desktop's own page.
const char* const settingsPages[] = {
    "rundll32.exe shell32.dll,Control_RunDLL main.cpl,,0",
    "rundll32.exe shell32.dll,Control_RunDLL intl.cpl,,0",
    "rundll32.exe shell32.dll,Control_RunDLL mmsys.cpl,,0",
    "rundll32.exe shell32.dll,Control_RunDLL timedate.cpl,,0",
    "rundll32.exe shell32.dll,Control_RunDLL netcpl.cpl,,0",
    "rundll32.exe shell32.dll,Control_RunDLL desk.cpl,,0",
    "rundll32.exe shell32.dll,Control_RunDLL inetcpl.cpl,,0",
};
constexpr std::uint32_t FirstSettingsCode = 3;
constexpr std::uint32_t LastSettingsCode = 9;

} // namespace

QVariant cdg::ShowRun()
{
    const std::uint32_t runFlags = (std::uint32_t(flags_) & RunBits) >> 4;
    platform_->RunFileDlg(hOwner_, hIcon_, nullptr, ByteText::encode(DialogTitle_).constData(),
                          ByteText::encode(DialogPrompt_).constData(), runFlags);
    return {};
}

QVariant cdg::ShowRestart()
{
    platform_->RestartDialog(hOwner_, ByteText::encode(DialogPrompt_).constData(),
                             std::uint32_t(flags_) & RestartBits);
    return {};
}

QVariant cdg::ShowShutDown()
{
    platform_->ExitWindowsDialog(hOwner_);
    return {};
}

std::int32_t cdg::ShowFormat(std::int32_t iDrive, std::int32_t iCapacity, std::int32_t iFormatType)
{
    return std::int32_t(platform_->SHFormatDrive(hOwner_, std::uint32_t(iDrive), std::uint32_t(iCapacity),
                                                 std::uint32_t(iFormatType)));
}

// Printers and files have property sheets; codes 3 to 9 are settings pages;
// every other code shows the system's properties.
QVariant cdg::ShowObjectProp(const QString& sObjectName, const QString& sTab)
{
    const std::uint32_t code = (std::uint32_t(flags_) & ObjectCodeBits) >> 8;
    if (code >= FirstSettingsCode && code <= LastSettingsCode) {
        const std::uint32_t started = platform_->WinExec(settingsPages[code - FirstSettingsCode], SW_SHOWNORMAL);
        if (started <= WINEXEC_LAST_ERROR)
            throw DialogError::notStarted(started);
        return {};
    }
    const bool named = code == SHOP_PRINTERNAME || code == SHOP_FILEPATH;
    platform_->SHObjectProperties(hOwner_, named ? code : SHOP_FILEPATH,
                                  named ? ByteText::encode(sObjectName).constData() : "",
                                  ByteText::encode(sTab).constData());
    return {};
}
