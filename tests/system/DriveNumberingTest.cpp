/*
 * Checks which block devices DiskManager::removableDrives keeps, and in what order, for device
 * sets written in the devices language of DiskManagerDouble::objectsOf, with no bus needed. Each
 * case lists the device paths expected at drive numbers 0, 1, 2 and onward.
 */
#include "DiskManagerDouble.h"

#include "platform/pendrix/disks/DiskManager.h"

#include <gtest/gtest.h>

using Pendrix::DiskManager;
using Pendrix::RemovableDrive;

// Which device each drive number gives for sets of devices as the disk
// manager reports them (in the test service's devices language).
TEST(DriveNumbering, RemovableDevicesInDevicePathOrderAndNoSystemDisk)
{
    const struct {
        const char* what;
        QByteArray devices;
        // Device paths in drive-number order; an empty list means no drive is offered at all.
        QList<QByteArray> numbered;
    } cases[] = {
        {"a stick with a partition beside a system disk and a fixed data disk",
         "drive ssd\nblock sda drive=ssd system size=9\nblock sda1 drive=ssd system partition size=9\n"
         "drive stick removable\nblock sdb1 drive=stick partition size=8\nblock sdb drive=stick size=8\n"
         "drive data\nblock sdc drive=data size=9\n",
         {"/dev/sdb", "/dev/sdb1"}},
        {"removable media in a fixed reader count, ordered by path bytes",
         "drive usb removable\nblock sdc drive=usb size=8\nblock sdc10 drive=usb partition size=8\n"
         "block sdc2 drive=usb partition size=8\n"
         "drive reader media-removable\nblock mmcblk0p1 drive=reader partition size=4\n"
         "block mmcblk0 drive=reader size=4\n",
         {"/dev/mmcblk0", "/dev/mmcblk0p1", "/dev/sdc", "/dev/sdc10", "/dev/sdc2"}},
        {"a stick the machine runs from is left out whole",
         "drive boot removable\nblock sdb drive=boot size=8\nblock sdb1 drive=boot partition system size=8\n"
         "drive other removable\nblock sdd drive=other size=8\n",
         {"/dev/sdd"}},
        {"hidden devices, empty readers and devices without a drive are left out",
         "drive stick removable\nblock sdb drive=stick size=8\nblock sdb1 drive=stick partition hidden size=8\n"
         "drive reader media-removable\nblock sdc drive=reader size=0\n"
         "block loop0 drive=none size=8\nblock sde drive=gone size=8\n",
         {"/dev/sdb"}},
        {"no removable drive at all", "drive ssd\nblock sda drive=ssd system size=9\n", {}},
    };
    // In the second case /dev/sdc10 comes before /dev/sdc2 because byte '1' sorts before '2', and
    // /dev/mmcblk0 comes before both. The order of lines in the devices text cannot matter, since
    // objectsOf keys objects by path.
    for (const auto& c : cases) {
        QList<QByteArray> numbered;
        for (const RemovableDrive& drive : DiskManager::removableDrives(DiskManagerDouble::objectsOf(c.devices)))
            numbered.append(drive.device);
        // c.what names the failing case in the output.
        EXPECT_EQ(numbered, c.numbered) << c.what;
    }
}

// A device that does not say whether it is a system device is taken for one.
TEST(DriveNumbering, BlockWithoutSystemHintIsNotOffered)
{
    // The devices language always writes HintSystem, as false when the flag is absent, so a
    // missing hint can only be made by editing the map.
    DiskManager::ManagedObjects objects = DiskManagerDouble::objectsOf(
        "drive stick removable\nblock sdb drive=stick size=8\nblock sdb1 drive=stick partition size=8\n");
    const QDBusObjectPath partition(QStringLiteral("/org/freedesktop/UDisks2/block_devices/sdb1"));
    // operator[] finds the existing sdb1 entry; only its Block interface loses the key.
    objects[partition][QStringLiteral("org.freedesktop.UDisks2.Block")].remove(QStringLiteral("HintSystem"));
    // Both sdb and sdb1 drop out: as in the third case above, one system device leaves its whole
    // drive out.
    EXPECT_TRUE(DiskManager::removableDrives(objects).isEmpty());
}
