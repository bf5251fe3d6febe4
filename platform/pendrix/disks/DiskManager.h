#pragma once

#include "pendrix/PendrixExport.h"
#include "platform/pendrix/disks/RemovableDrive.h"

#include <QDBusConnection>
#include <QDBusPendingCall>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariantMap>
#include <optional>

namespace Pendrix {

// The system's disk manager (UDisks2 on the system bus), for finding the
// removable drives and formatting one of them.
//
// Drive numbers: the removable drives are the block devices whose drive is
// removable or has removable media, that the manager neither marks as a
// system device nor asks to hide, and that hold a medium (size above 0);
// whole disks and partitions alike. A drive any of whose block devices is
// a system device is left out whole: a disk the machine runs from is never
// offered, whichever of its parts is asked for. Drive 0 is the first of
// them in the order of their device paths compared byte by byte:
// "/dev/mmcblk0" < "/dev/mmcblk0p1" < "/dev/sdb" < "/dev/sdb1" < "/dev/sdb10"
// < "/dev/sdb2" < "/dev/sdc". The kernel's names stay put while the drives
// stay plugged in, so a number names the same device from one call to the
// next, and a whole disk comes just before its partitions.
//
// Each question waits for the manager's answer for at most 10 seconds,
// each format for at most 6 hours (a full format of a large drive writes
// every byte); the environment variable PENDRIX_DISK_MANAGER_TIMEOUT_MS,
// when it holds a positive number of milliseconds, takes the place of both.
class PENDRIX_EXPORT DiskManager {
public:
    // Every object the manager reports: its path, its interfaces and their
    // properties.
    using ManagedObjects = QMap<QDBusObjectPath, QMap<QString, QVariantMap>>;

    explicit DiskManager(QDBusConnection bus = QDBusConnection::systemBus());

    // The removable drives in numbering order; none when the manager could
    // not be asked, with lastError() saying why.
    std::optional<QList<RemovableDrive>> removableDrives();
    // The drive of block object `block` if it is still one of the removable
    // drives; none when it is not, or the manager could not be asked.
    std::optional<RemovableDrive> stillRemovable(const QDBusObjectPath& block);
    QString lastError() const;

    // The removable drives among `objects`, in numbering order.
    static QList<RemovableDrive> removableDrives(const ManagedObjects& objects);

    // Asks the manager to make a `fileSystem` file system labelled `label`
    // on `drive`, erasing every byte first when `full`; the user may be
    // asked for authorisation on the way. The answer comes later.
    QDBusPendingCall format(const RemovableDrive& drive, const QString& fileSystem, const QString& label,
                            bool full) const;
    int formatTimeout() const;

private:
    QDBusConnection bus_;
    int queryTimeout_;
    int formatTimeout_;
    QString lastError_;
};

} // namespace Pendrix
