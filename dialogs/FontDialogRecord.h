#pragma once

#include "pendrix/FontSettings.h"
#include "dialogs/OwnerDeviceContext.h"
#include "pendrix/CHOOSEFONT.h"
#include "pendrix/DialogPlatform.h"

#include <QByteArray>
#include <optional>

namespace Pendrix {

// The font-dialog record and the font record it points at, built afresh for
// each dialog from the control's font properties. It holds a device context
// of the owner window for the record's whole life.
class FontDialogRecord {
public:
    // A face name over 32 bytes fails as an out-of-range index, a size
    // whose height or tenths do not fit in 32 bits as an overflow; both
    // before the dialog.
    FontDialogRecord(DialogPlatform& platform, HWND owner, const FontSettings& settings);
    FontDialogRecord(const FontDialogRecord&) = delete;
    FontDialogRecord& operator=(const FontDialogRecord&) = delete;

    CHOOSEFONT& record() { return record_; }

    // What the dialog answered, all but the face name, over `before`.
    FontSettings chosen(const FontSettings& before) const;

    // The face of a font made from the answered font record, as the device
    // context reports it; none when the font cannot be made.
    std::optional<QString> chosenFace();

private:
    static QByteArray checkedFace(const QString& name);
    static std::int32_t heightFor(DialogPlatform& platform, HWND owner, std::int32_t points);
    void fillFont(const FontSettings& settings);
    void fillRecord(HWND owner, const FontSettings& settings);

    DialogPlatform& platform_;
    QByteArray face_;
    std::int32_t height_;
    OwnerDeviceContext dc_;
    LOGFONT font_;
    CHOOSEFONT record_;
    char noTemplate_[2] = {'0', '\0'};
};

} // namespace Pendrix
