/*
 * Builds the format window for one drive and carries a format through the disk manager without
 * blocking. start() asks for confirmation, checks that the drive is still removable under the same
 * device path, marks the window busy and watches the pending call. formatted() clears the busy
 * state, then either reports the error or accepts with the chosen file system's identifier.
 * reject() tests busy_, so the window cannot be closed mid-format. answer_ starts as SHFMT_CANCEL
 * and changes only when the drive is gone or a format fails or succeeds.
 */
#include "platform/pendrix/disks/FormatDriveDialog.h"

#include "pendrix/DialogPlatform.h"
#include "platform/pendrix/disks/DiskManager.h"
#include "platform/pendrix/disks/FileSystemChoice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace Pendrix {

FormatDriveDialog::FormatDriveDialog(DiskManager& manager, const RemovableDrive& drive, std::uint32_t formatId,
                                     std::uint32_t options, QWidget* owner)
    : QDialog(owner), manager_(manager), drive_(drive), answer_(SHFMT_CANCEL), fileSystem_(new QComboBox),
      label_(new QLineEdit(drive.label)), quick_(new QCheckBox(tr("&Quick format (the old data is not overwritten)"))),
      progress_(new QProgressBar), status_(new QLabel),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Close))
{
    setObjectName(QStringLiteral("FormatDriveDialog"));
    setWindowTitle(tr("Format %1").arg(QString::fromLocal8Bit(drive.device)));
    addFields();
    // Each item carries the manager's type name as data, which start() sends to format.
    for (const FileSystemChoice& choice : FileSystemChoice::all())
        fileSystem_->addItem(choice.name, choice.type);
    // The label's limit follows the chosen file system when the user changes it.
    connect(fileSystem_, &QComboBox::currentIndexChanged, this,
            [this](int index) { label_->setMaxLength(FileSystemChoice::all().value(index).labelLength); });
    const int first = int(FileSystemChoice::preselected(formatId, drive.fileSystem));
    fileSystem_->setCurrentIndex(first);
    // Set directly because the combo box is already at index 0 after the first addItem. Setting
    // index 0 again emits no change, so the handler above would not run.
    label_->setMaxLength(FileSystemChoice::all()[first].labelLength);
    // Quick is checked unless SHFMT_OPT_FULL asks for a full format.
    quick_->setChecked(!(options & SHFMT_OPT_FULL));

    QPushButton* startButton = buttons_->addButton(tr("&Start"), QDialogButtonBox::AcceptRole);
    startButton->setObjectName(QStringLiteral("start"));
    startButton->setDefault(true);
    buttons_->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("close"));
    // Start leads to start(), not to accept(), so the window only closes once a format has
    // finished or the drive is found gone.
    connect(buttons_, &QDialogButtonBox::accepted, this, &FormatDriveDialog::start);
    // Routed to the override, which ignores Close while a format runs.
    connect(buttons_, &QDialogButtonBox::rejected, this, &FormatDriveDialog::reject);
}

void FormatDriveDialog::addFields()
{
    auto* device = new QLabel(deviceText());
    device->setObjectName(QStringLiteral("device"));
    auto* size = new QLabel(QLocale().formattedDataSize(qint64(drive_.size)));
    size->setObjectName(QStringLiteral("size"));
    fileSystem_->setObjectName(QStringLiteral("fileSystem"));
    label_->setObjectName(QStringLiteral("volumeLabel"));
    quick_->setObjectName(QStringLiteral("quickFormat"));
    progress_->setObjectName(QStringLiteral("progress"));
    // A 0..0 range shows a moving busy bar without a percentage, since no progress is read from
    // the manager.
    progress_->setRange(0, 0);
    progress_->hide();
    status_->setObjectName(QStringLiteral("status"));
    status_->setWordWrap(true);

    auto* form = new QFormLayout;
    form->addRow(tr("Device:"), device);
    form->addRow(tr("Capacity:"), size);
    form->addRow(tr("&File system:"), fileSystem_);
    form->addRow(tr("Volume &label:"), label_);
    form->addRow(QString(), quick_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(status_);
    layout->addWidget(progress_);
    layout->addWidget(buttons_);
}

// "/dev/sdb1, partition of Kingston DataTraveler, now exfat “STICK”".
QString FormatDriveDialog::deviceText() const
{
    QString text = QString::fromLocal8Bit(drive_.device);
    // Vendor and model are joined with a space and trimmed, so one missing part leaves no stray
    // space; both missing gives empty.
    const QString maker = QStringList{drive_.vendor, drive_.model}.join(u' ').trimmed();
    if (!maker.isEmpty())
        text += (drive_.partition ? tr(", partition of %1") : tr(", %1")).arg(maker);
    else if (drive_.partition)
        text += tr(", a partition");
    // Without a file system there is no second line, even when a label is known.
    if (!drive_.fileSystem.isEmpty())
        text += drive_.label.isEmpty() ? tr("\nnow %1").arg(drive_.fileSystem)
                                       : tr("\nnow %1 \u201c%2\u201d").arg(drive_.fileSystem, drive_.label);
    return text;
}

std::uint32_t FormatDriveDialog::answer() const
{
    return answer_;
}

void FormatDriveDialog::reject()
{
    // Escape and the window's close button also come here, so while busy they do nothing.
    if (!busy_)
        QDialog::reject();
}

// The drive is asked for again right before formatting: in the meantime it
// may have been pulled, replaced or taken up by the system.
void FormatDriveDialog::start()
{
    // Nothing happens while a format runs or when the user declines.
    if (busy_ || !confirmed())
        return;
    const std::optional<RemovableDrive> current = manager_.stillRemovable(drive_.block);
    // A different device behind the same object counts as gone too. The message tells apart a
    // manager that could not be asked from a drive that is no longer offered.
    if (!current || current->device != drive_.device) {
        const QString why = manager_.lastError().isEmpty()
                                ? tr("It has been removed, or it is now in use by the system.")
                                : tr("The disk manager cannot be reached: %1").arg(manager_.lastError());
        QMessageBox::critical(
            this, windowTitle(),
            tr("%1 can no longer be formatted.\n\n%2").arg(QString::fromLocal8Bit(drive_.device), why));
        // SHFMT_NOFORMAT, and the window closes at once through QDialog::reject.
        answer_ = SHFMT_NOFORMAT;
        QDialog::reject();
        return;
    }
    // The fields are disabled before the call is sent, so nothing can be changed or started twice
    // while it runs.
    setBusy(true);
    auto* call = new QDBusPendingCallWatcher(
        manager_.format(drive_, fileSystem_->currentData().toString(), label_->text(), !quick_->isChecked()), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, &FormatDriveDialog::formatted);
}

bool FormatDriveDialog::confirmed()
{
    // No is the default button, so pressing Enter does not erase the drive.
    const QMessageBox::StandardButton answer = QMessageBox::warning(
        this, windowTitle(),
        tr("Formatting erases everything stored on %1. The data cannot be recovered afterwards.\n\n"
           "Format it now?")
            .arg(QString::fromLocal8Bit(drive_.device)),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    return answer == QMessageBox::Yes;
}

void FormatDriveDialog::formatted(QDBusPendingCallWatcher* call)
{
    // deleteLater, because the watcher is still emitting the signal that called this.
    call->deleteLater();
    // The busy state is cleared first, so after an error the user can change the choices and try
    // again, or close.
    setBusy(false);
    const QDBusPendingReply<> reply = *call;
    if (reply.isError()) {
        // The window stays open; a later successful attempt replaces SHFMT_ERROR.
        answer_ = SHFMT_ERROR;
        const QDBusError error = reply.error();
        QMessageBox::critical(this, windowTitle(),
                              tr("%1 was not formatted.\n\n%2\n(%3)")
                                  .arg(QString::fromLocal8Bit(drive_.device), error.message(), error.name()));
        return;
    }
    // The fields were disabled during the format, so the current index is still the file system
    // that was sent.
    answer_ = FileSystemChoice::all()[fileSystem_->currentIndex()].formatId;
    accept();
}

void FormatDriveDialog::setBusy(bool busy)
{
    busy_ = busy;
    // buttons_ covers both Start and Close.
    for (QWidget* field : std::initializer_list<QWidget*>{fileSystem_, label_, quick_, buttons_})
        field->setEnabled(!busy);
    progress_->setVisible(busy);
    status_->setText(busy ? tr("Formatting %1. This can take a long time; do not remove the drive.")
                                .arg(QString::fromLocal8Bit(drive_.device))
                          : QString());
}

} // namespace Pendrix
