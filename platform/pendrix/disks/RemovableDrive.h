#pragma once

#include <QByteArray>
#include <QDBusObjectPath>
#include <QString>

namespace Pendrix {

// A block device that may be formatted: a whole removable disk or one of
// its partitions, as the disk manager describes it.
struct RemovableDrive {
    // The manager's object of the block device; Format is called on it.
    QDBusObjectPath block;
    // The device file's path as the kernel names it ("/dev/sdb1").
    QByteArray device;
    // Of the drive the device belongs to; empty when it does not say.
    QString vendor;
    QString model;
    // The file system found on the device ("vfat"; empty: none) and its label.
    QString fileSystem;
    QString label;
    quint64 size = 0;
    bool partition = false;
};

} // namespace Pendrix
