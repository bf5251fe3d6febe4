/*
 * Asks a server for its durability settings and data folder over one connection, looks up the
 * folder's file system with statfs on this machine, and formats everything as indented lines.
 * query fills the fields from one SELECT in column order and closes the connection. Only then does
 * it call lookUpFileSystem, which needs dataFolder already set. describe reads the fileSystem and
 * inMemory values set there.
 */
#include "ServerSettings.h"

#include "tasquel/Connection.h"
#include "tasquel/Field.h"
#include "tasquel/Recordset.h"

#include <QStringList>
#include <sys/vfs.h>

namespace Tasquel::Bench {

namespace {

// File systems by the magic number statfs reports (linux/magic.h); the first
// two keep their files in memory.
struct KnownFileSystem {
    long type;
    const char* name;
};
// tmpfs and ramfs are named on their own, so lookUpFileSystem can compare against them for
// inMemory; they also head the list used for naming.
const KnownFileSystem tmpfs{0x01021994, "tmpfs"};
const KnownFileSystem ramfs{static_cast<long>(0x858458f6), "ramfs"};
const KnownFileSystem knownFileSystems[] = {
    tmpfs,
    ramfs,
    {0xEF53, "ext2/3/4"},
    {0x58465342, "xfs"},
    {0x9123683E, "btrfs"},
    {0x794c7630, "overlay"},
    {0x2FC12FC1, "zfs"},
    {0x6969, "nfs"},
    {0x65735546, "fuse"},
};

// Searches the list in order; a type not in it is shown in hex, so 0x1234 gives "0x1234".
QString fileSystemName(long type)
{
    for (const KnownFileSystem& known : knownFileSystems) {
        if (known.type == type)
            return QString::fromLatin1(known.name);
    }
    return QStringLiteral("0x%1").arg(type, 0, 16);
}

} // namespace

ServerSettings ServerSettings::query(const QString& connectionString)
{
    Connection connection = Connection::create();
    connection.Open(connectionString);
    Recordset row = connection.Execute(QStringLiteral(
        "SELECT @@version, @@innodb_flush_log_at_trx_commit, @@sync_binlog, @@innodb_flush_method, "
        "@@innodb_doublewrite, @@sync_frm, @@log_bin, @@datadir"));
    // Fields are read by position, so these indexes must follow the order of the SELECT list.
    const auto text = [&](int column) { return row.Fields(column).Value().toString(); };
    ServerSettings settings;
    settings.version = text(0);
    settings.flushLogAtTrxCommit = text(1);
    settings.syncBinlog = text(2);
    settings.flushMethod = text(3);
    settings.doublewrite = text(4);
    settings.syncFrm = text(5);
    settings.binaryLog = text(6);
    settings.dataFolder = text(7);
    connection.Close();
    settings.lookUpFileSystem();
    return settings;
}

void ServerSettings::lookUpFileSystem()
{
    struct statfs info {};
    // statfs fails when the folder does not exist on this machine; fileSystem is then "unknown"
    // and inMemory stays false.
    if (statfs(dataFolder.toLocal8Bit().constData(), &info) != 0) {
        fileSystem = QStringLiteral("unknown");
        return;
    }
    // f_type's integer type varies by platform; converting it to long lets it be compared with the
    // table's entries.
    const long type = static_cast<long>(info.f_type);
    fileSystem = fileSystemName(type);
    inMemory = type == tmpfs.type || type == ramfs.type;
}

QString ServerSettings::describe(const QString& indent) const
{
    // "unknown" is tested first because inMemory is false in that case and would otherwise print
    // "disk".
    const QString storage = fileSystem == QLatin1String("unknown") ? QStringLiteral("unknown")
                            : inMemory                              ? QStringLiteral("memory")
                                                                    : QStringLiteral("disk");
    // Three lines joined by LF, with no break after the last.
    return QStringList{
        indent + QStringLiteral("server %1").arg(version),
        indent + QStringLiteral("innodb_flush_log_at_trx_commit=%1 sync_binlog=%2 (log_bin=%3) "
                                "innodb_flush_method=%4 innodb_doublewrite=%5 sync_frm=%6")
                     .arg(flushLogAtTrxCommit, syncBinlog, binaryLog, flushMethod, doublewrite, syncFrm),
        indent + QStringLiteral("data folder %1 on %2 (%3)").arg(dataFolder, fileSystem, storage),
    }.join(u'\n');
}

} // namespace Tasquel::Bench
