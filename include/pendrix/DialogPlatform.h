#pragma once

#include "pendrix/CHOOSECOLOR.h"
#include "pendrix/CHOOSEFONT.h"
#include "pendrix/DialogHandles.h"
#include "pendrix/LOGFONT.h"
#include "pendrix/OPENFILENAME.h"
#include "pendrix/PendrixExport.h"

#include <QString>
#include <cstdint>

namespace Pendrix {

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
};

} // namespace Pendrix
