#pragma once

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

    // The find-files window (shell ordinal 90), not modal: it starts in the
    // folder the first identifier list names and with the search the second
    // one saved; 0 for either starts afresh. Non-zero when it opened.
    virtual std::int32_t SHFindFiles(std::int32_t folder, std::int32_t savedSearch) = 0;
    // The help engine: runs the help command on the help file, with data as
    // the command's number (a context number, a keyword's number); non-zero
    // on success, 0 when the file cannot be opened or the command is unknown.
    virtual std::int32_t WinHelpA(HWND owner, const char* helpFile, std::uint32_t command, std::uint32_t data) = 0;
};

} // namespace Pendrix
