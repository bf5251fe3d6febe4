#pragma once

#include "pendrix/BROWSEINFO.h"
#include "pendrix/CHOOSECOLOR.h"
#include "pendrix/CHOOSEFONT.h"
#include "pendrix/DialogHandles.h"
#include "pendrix/LOGFONT.h"
#include "pendrix/OPENFILENAME.h"
#include "pendrix/PRINTDLG.h"
#include "pendrix/PendrixExport.h"

#include <QString>
#include <cstddef>
#include <cstdint>

namespace Pendrix {

class Printers;

// SHFormatDrive: the format identifier that asks for the drive's usual
// format, the option for a full (not quick) format, and the results other
// than a format identifier: an error, the user's cancel, and a drive that
// cannot be formatted.
//@{
constexpr std::uint32_t SHFMT_ID_DEFAULT = 0xFFFF;
constexpr std::uint32_t SHFMT_OPT_FULL = 0x0001;
constexpr std::uint32_t SHFMT_ERROR = 0xFFFFFFFF;
constexpr std::uint32_t SHFMT_CANCEL = 0xFFFFFFFE;
constexpr std::uint32_t SHFMT_NOFORMAT = 0xFFFFFFFD;
//@}

// SHFormatDrive: the format identifiers, one per file system offered; the
// result of a successful format is the identifier of the one made, and
// asking for one preselects it.
//@{
constexpr std::uint32_t SHFMT_ID_VFAT = 0x0001;
constexpr std::uint32_t SHFMT_ID_EXFAT = 0x0002;
constexpr std::uint32_t SHFMT_ID_EXT4 = 0x0003;
//@}

// The object types of the object-properties sheet: a printer by its name,
// a file by its path (the empty path: the system).
//@{
constexpr std::uint32_t SHOP_PRINTERNAME = 1;
constexpr std::uint32_t SHOP_FILEPATH = 2;
//@}

// Window style of a started program: a normal window with the focus.
constexpr std::uint32_t SW_SHOWNORMAL = 1;

// WinExec's results up to this one are errors; among them:
//@{
constexpr std::uint32_t WINEXEC_LAST_ERROR = 31;
constexpr std::uint32_t WINEXEC_OUT_OF_RESOURCES = 0;
constexpr std::uint32_t ERROR_FILE_NOT_FOUND = 2;
constexpr std::uint32_t ERROR_PATH_NOT_FOUND = 3;
constexpr std::uint32_t ERROR_BAD_FORMAT = 11;
//@}

// The run dialog's flags: no Browse button, no default text, the working
// folder taken from the command, no prompt label.
//@{
constexpr std::uint32_t RFF_NOBROWSE = 0x01;
constexpr std::uint32_t RFF_NODEFAULT = 0x02;
constexpr std::uint32_t RFF_CALCDIRECTORY = 0x04;
constexpr std::uint32_t RFF_NOLABEL = 0x08;
//@}

// The restart dialog's flags; none asks to log off.
//@{
constexpr std::uint32_t EWX_LOGOFF = 0;
constexpr std::uint32_t EWX_SHUTDOWN = 1;
constexpr std::uint32_t EWX_REBOOT = 2;
constexpr std::uint32_t EWX_FORCE = 4;
//@}

// GetDeviceCaps: logical pixels per inch across and down.
//@{
constexpr std::int32_t LOGPIXELSX = 88;
constexpr std::int32_t LOGPIXELSY = 90;
//@}

// The operating-system services the dialog control calls, with the
// platform's names, records and result conventions: a dialog answers
// non-zero when the user confirmed and 0 when the user cancelled or the
// dialog could not run; handles are 0 on failure. QtDialogPlatform is the
// product's; tests put a recording double in its place.
class PENDRIX_EXPORT DialogPlatform {
public:
    virtual ~DialogPlatform();

    // The open, save, colour and font dialogs: each fills its record from what
    // the user chose.
    //@{
    virtual std::int32_t GetOpenFileNameA(OPENFILENAME& record) = 0;
    virtual std::int32_t GetSaveFileNameA(OPENFILENAME& record) = 0;
    virtual std::int32_t ChooseColorA(CHOOSECOLOR& record) = 0;
    virtual std::int32_t ChooseFontA(CHOOSEFONT& record) = 0;
    //@}
    // The print dialog: answers in new settings and names blocks, freeing
    // the ones the record named, and in hDC as its flags ask.
    virtual std::int32_t PrintDlgA(PRINTDLG& record) = 0;
    // A message box modal to the owner (0: the active window); answers the
    // number of the button pressed.
    virtual std::int32_t MessageBoxA(HWND owner, const char* text, const char* caption, std::uint32_t style) = 0;

    // Global memory blocks: allocated by size (0 on failure), locked for
    // their address (null for a handle that names no block), unlocked and
    // freed (0 on success, else the handle).
    //@{
    virtual HGLOBAL GlobalAlloc(std::uint32_t flags, std::uint32_t bytes) = 0;
    virtual void* GlobalLock(HGLOBAL block) = 0;
    virtual std::int32_t GlobalUnlock(HGLOBAL block) = 0;
    virtual HGLOBAL GlobalFree(HGLOBAL block) = 0;
    //@}
    // Copies count bytes; the two places may overlap.
    virtual void RtlMoveMemory(void* destination, const void* source, std::size_t count);

    // The run-time's printers, shared by every control of this thread.
    virtual Printers& RunTimePrinters() = 0;

    // A device context of the window; 0 on failure.
    virtual HDC GetDC(HWND window) = 0;
    // Gives back a device context GetDC handed out.
    virtual std::int32_t ReleaseDC(HWND window, HDC dc) = 0;
    // A property of the device, such as LOGPIXELSY.
    virtual std::int32_t GetDeviceCaps(HDC dc, std::int32_t index) = 0;
    // A font object made from the description.
    virtual HFONT CreateFontIndirectA(const LOGFONT& font) = 0;
    // Answers the object the device context held before.
    virtual HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) = 0;
    // Frees an object; non-zero on success.
    virtual std::int32_t DeleteObject(HGDIOBJ object) = 0;
    // Writes at most count - 1 bytes and a NUL; answers the bytes written
    // before the NUL.
    virtual std::int32_t GetTextFaceA(HDC dc, std::int32_t count, char* faceName) = 0;

    // The control library's module instance and the folder of its file.
    //@{
    virtual HINSTANCE LibraryInstance() = 0;
    virtual QString LibraryFolder() = 0;
    //@}

    // The icon picker: shows the icons of the file in `path` (a buffer of
    // pathSize bytes, MAX_PATH when 0) starting at *index; on confirming,
    // the chosen file is in `path` and its icon's number in *index.
    virtual std::int32_t PickIconDlg(HWND owner, char* path, std::uint32_t pathSize, std::int32_t* index) = 0;
    // Makes a large (32 px) and a small (16 px) icon of each of `count`
    // icons of the file from `index` on; either receiver may be null.
    // Answers the number of icons made.
    virtual std::uint32_t ExtractIconExA(const char* file, std::int32_t index, HICON* large, HICON* small,
                                         std::uint32_t count) = 0;
    // A new handle of the same picture; 0 for a handle that names no icon.
    virtual HICON CopyIcon(HICON icon) = 0;
    // Frees an icon; non-zero on success.
    virtual std::int32_t DestroyIcon(HICON icon) = 0;
    // The about box of an application: `app` is its title, or title#first
    // line; `other` more text under it; icon 0 shows the application's own.
    virtual std::int32_t ShellAboutA(HWND owner, const char* app, const char* other, HICON icon) = 0;
    // The folder-browse dialog: the chosen item, which the caller frees
    // with CoTaskMemFree; 0 when the user cancelled.
    virtual PIDLIST SHBrowseForFolderA(BROWSEINFO& record) = 0;
    // Writes the item's path and a NUL into a buffer of MAX_PATH bytes;
    // 0 when the item has no file-system path.
    virtual std::int32_t SHGetPathFromIDListA(PIDLIST item, char* path) = 0;
    // The item of a path, for the root of the folder-browse dialog; 0 for
    // the empty path.
    virtual PIDLIST IDListFromPath(const char* path) = 0;
    // Frees an item.
    virtual void CoTaskMemFree(PIDLIST item) = 0;
    // The find-files window (shell ordinal 90), not modal: it starts in the
    // folder the first identifier list names and with the search the second
    // one saved; 0 for either starts afresh. Non-zero when it opened.
    virtual std::int32_t SHFindFiles(std::int32_t folder, std::int32_t savedSearch) = 0;
    // The help engine: runs the help command on the help file, with data as
    // the command's number (a context number, a keyword's number); non-zero
    // on success, 0 when the file cannot be opened or the command is unknown.
    virtual std::int32_t WinHelpA(HWND owner, const char* helpFile, std::uint32_t command, std::uint32_t data) = 0;

    // The run dialog (shell ordinal 61): asks for a command line and starts
    // it; `directory` is the working folder (null: the current one), flags
    // are RFF_*. Answers when the dialog has closed.
    virtual std::int32_t RunFileDlg(HWND owner, HICON icon, const char* directory, const char* title,
                                    const char* prompt, std::uint32_t flags) = 0;
    // The restart dialog (shell ordinal 59): asks to end the session as
    // flags (EWX_*) say, `reason` telling why. Non-zero when the system
    // took the request.
    virtual std::int32_t RestartDialog(HWND owner, const char* reason, std::uint32_t flags) = 0;
    // The shut-down dialog (shell ordinal 60): lets the user shut down,
    // restart or log off.
    virtual std::int32_t ExitWindowsDialog(HWND owner) = 0;
    // Formats drive number `drive` (0: the first) after asking the user;
    // formatId asks for a format, SHFMT_ID_DEFAULT for the usual one,
    // options may ask for a full format. Answers the identifier of the
    // format made, or SHFMT_ERROR, SHFMT_CANCEL or SHFMT_NOFORMAT.
    virtual std::uint32_t SHFormatDrive(HWND owner, std::uint32_t drive, std::uint32_t formatId,
                                        std::uint32_t options) = 0;
    // The property sheet of an object (shell ordinal 178): a printer or a
    // file (SHOP_*) by name, on the page named `page` (empty: the first).
    // Non-zero when it was shown.
    virtual std::int32_t SHObjectProperties(HWND owner, std::uint32_t type, const char* name, const char* page) = 0;
    // Starts a command line with a window style (SW_SHOWNORMAL) and does not
    // wait for it; answers more than WINEXEC_LAST_ERROR on success, else the
    // error.
    virtual std::uint32_t WinExec(const char* commandLine, std::uint32_t showCommand) = 0;
};

} // namespace Pendrix
