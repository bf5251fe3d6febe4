#pragma once

#include "pendrix/CommonDialogEnums.h"
#include "pendrix/DialogPlatform.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace Pendrix {

// The folder-browse record, rooted at the item made from the starting
// folder, which is freed with the record.
class FolderBrowseRecord {
public:
    // The bits of the control's flags the dialog takes: the file-system bit
    // and the three folder bits.
    static constexpr std::uint32_t FlagMask = 0x7001;

    FolderBrowseRecord(DialogPlatform& platform, HWND owner, const QString& startFolder, const QString& prompt,
                       CommonDialog_Flags flags);
    ~FolderBrowseRecord();
    FolderBrowseRecord(const FolderBrowseRecord&) = delete;
    FolderBrowseRecord& operator=(const FolderBrowseRecord&) = delete;

    // Only a choice of computers, printers or files replaces the default of
    // file-system folders; the file-system bit then comes only from flags.
    static std::uint32_t browseFlags(CommonDialog_Flags flags);

    BROWSEINFO& record() { return record_; }

    // The file-system path of the item the dialog answered, which is freed
    // here; none when there is no item or it has no path.
    std::optional<QString> takeChosenPath(PIDLIST chosen);

private:
    DialogPlatform& platform_;
    QByteArray title_;
    BROWSEINFO record_;
};

} // namespace Pendrix
