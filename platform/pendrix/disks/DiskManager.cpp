/*
 * Finds removable drives by asking UDisks2 over D-Bus for all its objects, keeping the block
 * devices of removable drives that have no system device, and sorting them into RemovableDrive
 * records. The constructor reads both timeouts from the environment once and registers the map
 * types qdbus_cast needs to unpack the reply. removableDrives() stores a failure reason in
 * lastError_ and clears it on any answer. So after stillRemovable() returns nothing, an empty
 * lastError() means the manager answered but the drive is gone. format() only sends the request
 * and returns the pending call for the caller to watch.
 */
#include "platform/pendrix/disks/DiskManager.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QSet>
#include <algorithm>

namespace Pendrix {

namespace {

const QString service = QStringLiteral("org.freedesktop.UDisks2");
const QString rootPath = QStringLiteral("/org/freedesktop/UDisks2");
const QString blockInterface = QStringLiteral("org.freedesktop.UDisks2.Block");
const QString driveInterface = QStringLiteral("org.freedesktop.UDisks2.Drive");
const QString partitionInterface = QStringLiteral("org.freedesktop.UDisks2.Partition");

// 10 seconds in milliseconds.
constexpr int defaultQueryTimeout = 10 * 1000;
// 6 hours in milliseconds, 21,600,000, which fits an int.
constexpr int defaultFormatTimeout = 6 * 60 * 60 * 1000;

// An unset, non-numeric, zero or negative variable gives the fallback. Both timeouts read the same
// variable, so "5000" makes each of them 5000 ms.
int timeoutOr(int fallback)
{
    bool ok = false;
    const int fromEnvironment = qEnvironmentVariableIntValue("PENDRIX_DISK_MANAGER_TIMEOUT_MS", &ok);
    return ok && fromEnvironment > 0 ? fromEnvironment : fallback;
}

QString drivePathOf(const QVariantMap& block)
{
    // A block without a Drive property gives an empty path, which removableDrives skips.
    return block.value(QStringLiteral("Drive")).value<QDBusObjectPath>().path();
}

// A block device that does not say it is no system device counts as one.
bool isSystem(const QVariantMap& block)
{
    return block.value(QStringLiteral("HintSystem"), true).toBool();
}

QSet<QString> drivesWithSystemDevices(const DiskManager::ManagedObjects& objects)
{
    QSet<QString> drives;
    // Any block marked as a system device marks its whole drive, so every partition of that disk
    // is left out too.
    for (const auto& interfaces : objects)
        if (interfaces.contains(blockInterface) && isSystem(interfaces[blockInterface]))
            drives.insert(drivePathOf(interfaces[blockInterface]));
    return drives;
}

bool hasRemovableMedia(const QVariantMap& drive)
{
    return drive.value(QStringLiteral("Removable")).toBool() || drive.value(QStringLiteral("MediaRemovable")).toBool();
}

// The manager's device paths are byte strings ended by a NUL.
QByteArray deviceOf(const QVariantMap& block)
{
    // For example, "/dev/sdb1\0" becomes "/dev/sdb1"; a value without the NUL is kept as it is.
    QByteArray device = block.value(QStringLiteral("Device")).toByteArray();
    if (device.endsWith('\0'))
        device.chop(1);
    return device;
}

RemovableDrive driveOf(const QDBusObjectPath& path, const QMap<QString, QVariantMap>& interfaces,
                       const QVariantMap& drive)
{
    const QVariantMap& block = interfaces[blockInterface];
    RemovableDrive removable;
    removable.block = path;
    removable.device = deviceOf(block);
    removable.vendor = drive.value(QStringLiteral("Vendor")).toString().trimmed();
    removable.model = drive.value(QStringLiteral("Model")).toString().trimmed();
    removable.fileSystem = block.value(QStringLiteral("IdType")).toString();
    removable.label = block.value(QStringLiteral("IdLabel")).toString();
    removable.size = block.value(QStringLiteral("Size")).toULongLong();
    // A partition is an object that also carries the Partition interface.
    removable.partition = interfaces.contains(partitionInterface);
    return removable;
}

} // namespace

DiskManager::DiskManager(QDBusConnection bus)
    : bus_(std::move(bus)), queryTimeout_(timeoutOr(defaultQueryTimeout)),
      formatTimeout_(timeoutOr(defaultFormatTimeout))
{
    // The reply's nested maps can only be unpacked by qdbus_cast once these types are registered.
    qDBusRegisterMetaType<QMap<QString, QVariantMap>>();
    qDBusRegisterMetaType<ManagedObjects>();
}

std::optional<QList<RemovableDrive>> DiskManager::removableDrives()
{
    const QDBusMessage call = QDBusMessage::createMethodCall(
        service, rootPath, QStringLiteral("org.freedesktop.DBus.ObjectManager"), QStringLiteral("GetManagedObjects"));
    const QDBusMessage reply = bus_.call(call, QDBus::Block, queryTimeout_);
    // An error reply, or a reply with no arguments to unpack, counts as failure.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        // The reason reads as "message (name)", or just the error name when there is no message.
        lastError_ = reply.errorMessage().isEmpty()
                         ? reply.errorName()
                         : QStringLiteral("%1 (%2)").arg(reply.errorMessage(), reply.errorName());
        return std::nullopt;
    }
    lastError_.clear();
    return removableDrives(qdbus_cast<ManagedObjects>(reply.arguments().constFirst()));
}

std::optional<RemovableDrive> DiskManager::stillRemovable(const QDBusObjectPath& block)
{
    const std::optional<QList<RemovableDrive>> drives = removableDrives();
    if (!drives)
        return std::nullopt;
    const auto found = std::find_if(drives->cbegin(), drives->cend(),
                                    [&](const RemovableDrive& drive) { return drive.block == block; });
    if (found == drives->cend())
        return std::nullopt;
    return *found;
}

QString DiskManager::lastError() const
{
    return lastError_;
}

QList<RemovableDrive> DiskManager::removableDrives(const ManagedObjects& objects)
{
    const QSet<QString> systemDrives = drivesWithSystemDevices(objects);
    QList<RemovableDrive> drives;
    for (auto object = objects.cbegin(); object != objects.cend(); ++object) {
        // value() gives an empty map for objects without a Block interface, such as drives
        // themselves, so they drop out at the empty drive path below.
        const QVariantMap block = object->value(blockInterface);
        const QString drivePath = drivePathOf(block);
        if (drivePath.isEmpty())
            continue;
        // The drive is looked up by path among the same objects, so a drive missing from the
        // answer excludes its blocks.
        const QVariantMap drive = objects.value(QDBusObjectPath(drivePath)).value(driveInterface);
        // Skipped: no Drive interface found, a drive without removable media, any system device on
        // the drive, a block the manager asks to hide, and a block with no medium (size 0).
        if (drive.isEmpty() || !hasRemovableMedia(drive) || systemDrives.contains(drivePath) ||
            block.value(QStringLiteral("HintIgnore")).toBool() ||
            block.value(QStringLiteral("Size")).toULongLong() == 0)
            continue;
        drives.append(driveOf(object.key(), *object, drive));
    }
    // Comparing the device bytes gives the numbering order, with a whole disk just before its
    // partitions.
    std::sort(drives.begin(), drives.end(),
              [](const RemovableDrive& a, const RemovableDrive& b) { return a.device < b.device; });
    return drives;
}

QDBusPendingCall DiskManager::format(const RemovableDrive& drive, const QString& fileSystem, const QString& label,
                                     bool full) const
{
    QDBusMessage call =
        QDBusMessage::createMethodCall(service, drive.block.path(), blockInterface, QStringLiteral("Format"));
    // A stick the desktop has mounted is unmounted first (tear-down): mkfs
    // refuses a mounted device, and formatting ends its contents anyway.
    QVariantMap options{{QStringLiteral("label"), label},
                        {QStringLiteral("update-partition-type"), true},
                        {QStringLiteral("tear-down"), true}};
    // A full format adds erase=zero so every byte is overwritten first; a quick one leaves the
    // option out.
    if (full)
        options.insert(QStringLiteral("erase"), QStringLiteral("zero"));
    // Block.Format takes the file system type first, then the options.
    call << fileSystem << options;
    // The manager asks the user for a password through the desktop's
    // authentication agent instead of refusing outright.
    call.setInteractiveAuthorizationAllowed(true);
    // Sent asynchronously with the long format timeout, so the caller's event loop keeps running
    // while the manager works.
    return bus_.asyncCall(call, formatTimeout_);
}

int DiskManager::formatTimeout() const
{
    return formatTimeout_;
}

} // namespace Pendrix
