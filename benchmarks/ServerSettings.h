#pragma once

#include <QString>

namespace Tasquel::Bench {

// The server's settings that move the figures most: whether commits and
// table definitions wait for the disk, and whether the data is on a disk at
// all. Printed above the figures so that no table is read without them.
class ServerSettings {
public:
    // Asks the server; its data folder is looked up on this machine, where
    // the benchmark's servers run.
    static ServerSettings query(const QString& connectionString);

    QString version;
    QString flushLogAtTrxCommit;
    QString syncBinlog;
    QString flushMethod;
    QString doublewrite;
    QString syncFrm;
    QString binaryLog;
    QString dataFolder;
    // The file system of the data folder ("ext2/3/4", "tmpfs", ...) and
    // whether it keeps the data in memory; "unknown" when the folder cannot
    // be looked at from here.
    QString fileSystem;
    bool inMemory = false;

    // Several lines of "name=value" pairs, each line starting with `indent`.
    QString describe(const QString& indent) const;

private:
    void lookUpFileSystem();
};

} // namespace Tasquel::Bench
