/*
 * Serves a disk manager's object tree from a text file of devices and records the Format calls it
 * gets. objectsOf turns each drive or block line into an object path with interfaces and
 * properties. GetManagedObjects on the root rereads the devices file on every call. Format on a
 * block device listed there appends one line to the record file, then replies as the Answer says.
 * The constructor registers the two map types with the D-Bus type system so that replies carrying
 * them can be marshalled.
 */
#include "DiskManagerDouble.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QFile>
#include <QUrl>

namespace {

using Interfaces = QMap<QString, QVariantMap>;
using ManagedObjects = DiskManagerDouble::ManagedObjects;

// The path GetManagedObjects is answered on, and the prefix of every object path pathOf builds.
const QString root = QStringLiteral("/org/freedesktop/UDisks2");
const QString blockInterface = QStringLiteral("org.freedesktop.UDisks2.Block");

// Builds ROOT/KIND/NAME, e.g. drives and stick give /org/freedesktop/UDisks2/drives/stick; the
// name none gives the path /.
QDBusObjectPath pathOf(const QString& kind, const QString& name)
{
    return QDBusObjectPath(name == u"none" ? QStringLiteral("/") : root + u'/' + kind + u'/' + name);
}

// NAME and its words: flags map to true, key=value to the decoded value.
QVariantMap wordsOf(const QStringList& words)
{
    QVariantMap read;
    // mid(2) skips the kind and NAME; a word splits at its first equals sign, and a repeated key
    // keeps its last value because insert replaces.
    for (const QString& word : words.mid(2)) {
        const qsizetype equals = word.indexOf(u'=');
        if (equals < 0)
            read.insert(word, true);
        else
            read.insert(word.left(equals), QUrl::fromPercentEncoding(word.mid(equals + 1).toUtf8()));
    }
    return read;
}

// Flags absent from the line read as false and vendor or model as empty strings, so every Drive
// interface carries all four properties.
Interfaces driveOf(const QVariantMap& words)
{
    return {{QStringLiteral("org.freedesktop.UDisks2.Drive"),
             {{QStringLiteral("Removable"), words.value(QStringLiteral("removable"), false).toBool()},
              {QStringLiteral("MediaRemovable"), words.value(QStringLiteral("media-removable"), false).toBool()},
              {QStringLiteral("Vendor"), words.value(QStringLiteral("vendor")).toString()},
              {QStringLiteral("Model"), words.value(QStringLiteral("model")).toString()}}}};
}

Interfaces blockOf(const QString& name, const QVariantMap& words)
{
    // Device ends with a zero byte after /dev/NAME; a drive word naming no drive line, such as
    // drive=gone, still yields a path, just one no object has.
    Interfaces interfaces{
        {blockInterface,
         {{QStringLiteral("Device"), QByteArray("/dev/" + name.toUtf8() + '\0')},
          {QStringLiteral("Drive"), QVariant::fromValue(pathOf(QStringLiteral("drives"),
                                                               words.value(QStringLiteral("drive")).toString()))},
          {QStringLiteral("HintSystem"), words.value(QStringLiteral("system"), false).toBool()},
          {QStringLiteral("HintIgnore"), words.value(QStringLiteral("hidden"), false).toBool()},
          {QStringLiteral("Size"), words.value(QStringLiteral("size"), 0).toULongLong()},
          {QStringLiteral("IdLabel"), words.value(QStringLiteral("label")).toString()},
          {QStringLiteral("IdType"), words.value(QStringLiteral("type")).toString()}}}};
    // Only the presence of the Partition interface is given; every partition gets Number 1.
    if (words.contains(QStringLiteral("partition")))
        interfaces.insert(QStringLiteral("org.freedesktop.UDisks2.Partition"), {{QStringLiteral("Number"), 1u}});
    return interfaces;
}

// A devices file that cannot be opened yields no objects rather than an error reply.
ManagedObjects objectsIn(const QString& devicesFile)
{
    QFile file(devicesFile);
    return file.open(QIODevice::ReadOnly) ? DiskManagerDouble::objectsOf(file.readAll()) : ManagedObjects();
}

// Builds e.g. "Format /org/freedesktop/UDisks2/block_devices/sdb1 ext4 label=Backup tear-down=true
// update-partition-type=true interactive=true"; options come in key order because QVariantMap is
// sorted, and an empty label shows as label=.
QString recordOf(const QDBusMessage& message)
{
    const QList<QVariant> arguments = message.arguments();
    QStringList line{QStringLiteral("Format"), message.path(), arguments.value(0).toString()};
    // The options dictionary arrives as a QDBusArgument, so it must be unpacked rather than
    // converted with toMap.
    const QVariantMap options = qdbus_cast<QVariantMap>(arguments.value(1));
    for (auto option = options.cbegin(); option != options.cend(); ++option)
        line << option.key() + u'=' + option.value().toString();
    line << QStringLiteral("interactive=") +
                (message.isInteractiveAuthorizationAllowed() ? QStringLiteral("true") : QStringLiteral("false"));
    return line.join(u' ');
}

} // namespace

DiskManagerDouble::DiskManagerDouble(QString devicesFile, QString recordFile, Answer answer)
    : devicesFile_(std::move(devicesFile)), recordFile_(std::move(recordFile)), answer_(std::move(answer))
{
    qDBusRegisterMetaType<Interfaces>();
    qDBusRegisterMetaType<ManagedObjects>();
}

// Objects are keyed by path, so line order does not matter and a later line with the same kind and
// NAME replaces the earlier one.
DiskManagerDouble::ManagedObjects DiskManagerDouble::objectsOf(const QByteArray& devices)
{
    ManagedObjects objects;
    for (const QByteArray& line : devices.split('\n')) {
        const QStringList words = QString::fromUtf8(line).split(u' ', Qt::SkipEmptyParts);
        // Blank lines and a kind without a NAME are skipped; unknown kinds fall through both
        // branches below.
        if (words.size() < 2)
            continue;
        if (words[0] == u"drive")
            objects.insert(pathOf(QStringLiteral("drives"), words[1]), driveOf(wordsOf(words)));
        else if (words[0] == u"block")
            objects.insert(pathOf(QStringLiteral("block_devices"), words[1]), blockOf(words[1], wordsOf(words)));
    }
    return objects;
}

// No introspection data is offered; callers must already know the interfaces.
QString DiskManagerDouble::introspect(const QString&) const
{
    return {};
}

// GetManagedObjects is matched by path and member only, without checking the interface.
bool DiskManagerDouble::handleMessage(const QDBusMessage& message, const QDBusConnection& connection)
{
    if (message.path() == root && message.member() == u"GetManagedObjects") {
        connection.send(message.createReply(QVariant::fromValue(objectsIn(devicesFile_))));
        return true;
    }
    // Format is handled only for a path present in the devices file at the time of the call, so a
    // block removed from the file meanwhile goes unanswered here.
    if (message.interface() == blockInterface && message.member() == u"Format" &&
        objectsIn(devicesFile_).contains(QDBusObjectPath(message.path()))) {
        format(message, connection);
        return true;
    }
    // False leaves the message to the connection as unhandled.
    return false;
}

void DiskManagerDouble::format(const QDBusMessage& message, const QDBusConnection& connection) const
{
    // The record line is written before any reply, so once the caller has its answer the line is
    // already in the file.
    QFile record(recordFile_);
    if (record.open(QIODevice::Append | QIODevice::Text))
        record.write(recordOf(message).toUtf8() + '\n');
    record.close();
    // With never, no reply is sent and the caller waits until its own D-Bus timeout.
    if (answer_.never)
        return;
    connection.send(answer_.errorName.isEmpty() ? message.createReply()
                                                : message.createErrorReply(answer_.errorName, answer_.errorMessage));
}
