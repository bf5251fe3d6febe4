#pragma once

#include "pendrix/DialogPlatform.h"
#include "platform/pendrix/dialogs/HandleTable.h"

#include <QFont>
#include <QPointer>
#include <QWidget>

namespace Pendrix {

// The dialog services on Qt: Qt's own (non-native) file, colour and font
// dialogs, modal to the owner window the record names, and device contexts
// and fonts kept in handle tables of this object.
class PENDRIX_EXPORT QtDialogPlatform : public DialogPlatform {
public:
    QtDialogPlatform();
    ~QtDialogPlatform() override;

    std::int32_t GetOpenFileNameA(OPENFILENAME& record) override;
    std::int32_t GetSaveFileNameA(OPENFILENAME& record) override;
    std::int32_t ChooseColorA(CHOOSECOLOR& record) override;
    std::int32_t ChooseFontA(CHOOSEFONT& record) override;

    HDC GetDC(HWND window) override;
    std::int32_t ReleaseDC(HWND window, HDC dc) override;
    std::int32_t GetDeviceCaps(HDC dc, std::int32_t index) override;
    HFONT CreateFontIndirectA(const LOGFONT& font) override;
    HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) override;
    std::int32_t DeleteObject(HGDIOBJ object) override;
    std::int32_t GetTextFaceA(HDC dc, std::int32_t count, char* faceName) override;

    HINSTANCE LibraryInstance() override;
    QString LibraryFolder() override;

private:
    // A device context stands for its window (none: the screen) and the
    // font selected into it (0: the application's font).
    struct DeviceContext {
        QPointer<QWidget> window;
        HFONT font = 0;
    };

    QWidget* windowOf(HDC dc);

    HandleTable<QString> modules_{0x00010000};
    HandleTable<DeviceContext> contexts_{0x01000000};
    HandleTable<QFont> fonts_{0x02000000};
    HINSTANCE library_ = 0;
};

} // namespace Pendrix
