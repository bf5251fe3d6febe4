// Formatting a removable drive through the system's disk manager. When the
// manager cannot be reached or there is no drive of the number asked for,
// a message box tells the user why nothing can be formatted: the caller
// only learns that nothing could.
#include "platform/pendrix/dialogs/QtDialogPlatform.h"

#include "platform/pendrix/dialogs/OwnerWindow.h"
#include "platform/pendrix/disks/DiskManager.h"
#include "platform/pendrix/disks/FormatDriveDialog.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace Pendrix {

namespace {

QString title()
{
    return QCoreApplication::translate("Pendrix::FormatDriveDialog", "Format drive");
}

QString noSuchDrive(std::uint32_t drive, qsizetype count)
{
    if (count == 0)
        return QCoreApplication::translate("Pendrix::FormatDriveDialog",
                                           "There is no removable drive to format. Connect the drive and try again.");
    return QCoreApplication::translate("Pendrix::FormatDriveDialog",
                                       "There is no removable drive number %1: the drives are numbered from 0 "
                                       "to %2.")
        .arg(drive)
        .arg(count - 1);
}

} // namespace

std::uint32_t QtDialogPlatform::SHFormatDrive(HWND owner, std::uint32_t drive, std::uint32_t formatId,
                                              std::uint32_t options)
{
    QWidget* window = OwnerWindow::find(owner);
    DiskManager manager;
    const std::optional<QList<RemovableDrive>> drives = manager.removableDrives();
    if (!drives) {
        QMessageBox::critical(window, title(),
                              QCoreApplication::translate("Pendrix::FormatDriveDialog",
                                                          "The disk manager (UDisks2) cannot be reached, so no "
                                                          "drive can be formatted.\n\n%1")
                                  .arg(manager.lastError()));
        return SHFMT_NOFORMAT;
    }
    if (drive >= std::uint32_t(drives->size())) {
        QMessageBox::warning(window, title(), noSuchDrive(drive, drives->size()));
        return SHFMT_NOFORMAT;
    }
    FormatDriveDialog dialog(manager, (*drives)[qsizetype(drive)], formatId, options, window);
    dialog.exec();
    return dialog.answer();
}

} // namespace Pendrix
