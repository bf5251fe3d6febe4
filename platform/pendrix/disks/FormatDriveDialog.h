#pragma once

#include "platform/pendrix/disks/RemovableDrive.h"

#include <QDialog>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QDBusPendingCallWatcher;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QProgressBar;

namespace Pendrix {

class DiskManager;

// Formats one removable drive: shows the device, its size and what it
// holds, lets the user choose the file system, the label and a quick or a
// full format, asks for confirmation and has the disk manager format it.
// The window stays responsive while the manager works; it cannot be closed
// then, as the manager goes on anyway.
class FormatDriveDialog : public QDialog {
    Q_OBJECT

public:
    // formatId preselects a file system (see FileSystemChoice); options with
    // SHFMT_OPT_FULL preselect a full format.
    FormatDriveDialog(DiskManager& manager, const RemovableDrive& drive, std::uint32_t formatId,
                      std::uint32_t options, QWidget* owner);

    // The identifier of the format made; SHFMT_ERROR when the last attempt
    // failed, SHFMT_NOFORMAT when the drive could no longer be formatted,
    // SHFMT_CANCEL when the user closed the window without formatting.
    std::uint32_t answer() const;

    void reject() override;

private:
    void addFields();
    void start();
    bool confirmed();
    void formatted(QDBusPendingCallWatcher* call);
    void setBusy(bool busy);
    QString deviceText() const;

    DiskManager& manager_;
    RemovableDrive drive_;
    std::uint32_t answer_;
    bool busy_ = false;
    QComboBox* fileSystem_;
    QLineEdit* label_;
    QCheckBox* quick_;
    QProgressBar* progress_;
    QLabel* status_;
    QDialogButtonBox* buttons_;
};

} // namespace Pendrix
