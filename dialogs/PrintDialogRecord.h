#pragma once

#include "dialogs/PrinterSettingsBlock.h"
#include "pendrix/CommonDialogEnums.h"
#include "pendrix/DialogPlatform.h"

#include <QByteArray>

namespace Pendrix {

// The print-dialog record and the two global blocks it hands the dialog,
// built afresh for each dialog. Blocks the dialog did not take back are
// freed with the record, and so is the owner's device context unless the
// dialog left it in hDC for the caller.
class PrintDialogRecord {
public:
    // Flags outside the mask (hooks, templates, the high bits) are cleared.
    static constexpr std::uint32_t FlagMask = 0x1C0FFF;
    static constexpr std::uint32_t RecordSize = 66;

    PrintDialogRecord(DialogPlatform& platform, HWND owner, CommonDialog_Flags flags);
    ~PrintDialogRecord();
    PrintDialogRecord(const PrintDialogRecord&) = delete;
    PrintDialogRecord& operator=(const PrintDialogRecord&) = delete;

    // Puts the blocks into global memory for the dialog. A block that cannot
    // be allocated or locked stays unfilled; the dialog runs all the same.
    void handOver(const PrinterSettingsBlock& settings, const QByteArray& names);

    PRINTDLG& record() { return record_; }

    // The device context the dialog answered in hDC. When the dialog left
    // the owner's there, the caller now holds it and the record keeps it.
    HDC answeredDeviceContext();

    // The blocks as the dialog answered them, each read and freed; a block
    // that cannot be locked reads as `before`.
    //@{
    QByteArray takeNames();
    PrinterSettingsBlock takeSettings(const PrinterSettingsBlock& before);
    //@}

private:
    HGLOBAL putBlock(const QByteArray& bytes);
    QByteArray takeBlock(HGLOBAL& block, QByteArray before);

    DialogPlatform& platform_;
    HWND owner_;
    HDC ownerDc_;
    bool ownerDcHandedOut_ = false;
    PRINTDLG record_;
};

} // namespace Pendrix
