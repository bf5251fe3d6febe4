#pragma once

#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QMap>
#include <QString>
#include <QVariantMap>

// The system's disk manager as the format dialog sees it, for tests: the
// object manager lists the drives and block devices of a devices file, read
// anew for every question so that a test can change them on the way, and
// Format on a block device is written as one line to a record file, then
// answered as the test asked: success, an error of the manager's, or never.
//
// Devices file, one object a line, flags as bare words, values percent-encoded:
//   drive NAME [removable] [media-removable] [vendor=V] [model=M]
//   block NAME drive=DRIVE [system] [hidden] [partition] [size=BYTES] [label=L] [type=T]
// A block's device is /dev/NAME; drive=none gives it no drive.
//
// Record line: Format OBJECT TYPE OPTION=VALUE... interactive=true|false
class DiskManagerDouble : public QDBusVirtualObject {
public:
    struct Answer {
        // Empty: success.
        QString errorName;
        QString errorMessage;
        bool never = false;
    };

    using ManagedObjects = QMap<QDBusObjectPath, QMap<QString, QVariantMap>>;

    DiskManagerDouble(QString devicesFile, QString recordFile, Answer answer);

    // The objects the manager reports for the lines of a devices file.
    static ManagedObjects objectsOf(const QByteArray& devices);

    QString introspect(const QString& path) const override;
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

private:
    void format(const QDBusMessage& message, const QDBusConnection& connection) const;

    QString devicesFile_;
    QString recordFile_;
    Answer answer_;
};
