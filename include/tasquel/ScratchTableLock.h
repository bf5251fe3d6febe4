#pragma once

#include "tasquel/Connection.h"
#include "tasquel/TasquelExport.h"

#include <QString>

namespace Tasquel {

// Holds, while it lives, the server's lock on the scratch table __TEMPORAL
// of the connection's current database.
//
// Every structure update builds a script's table under the one name
// __TEMPORAL in the connection's database, drops it and builds it again for
// the next table. Two updates of the same database at once, from any two
// callers of the library, would build, read and drop each other's scratch
// table: the library chose the name, so the library takes turns with it.
// The lock is the server's own (GET_LOCK), named after the database, so runs
// in other processes and on other machines wait for each other too, and a
// run that dies lets go of it with its connection.
//
// Taking and releasing the lock are plain SELECTs, which a dry run lets
// through: a dry run builds the scratch table as well.
class TASQUEL_EXPORT ScratchTableLock {
public:
    // The scratch table's name, as the library writes it in statements.
    static const QString tableName;

    // How long a run waits when no program has chosen.
    static constexpr int defaultTimeoutSeconds = 300;

    // How long a run waits for another run's turn to end before it fails;
    // for the whole process.
    static void setTimeout(int seconds);
    // The wait setTimeout chose; defaultTimeoutSeconds until then.
    static int timeout();

    // Waits for the lock; fails with number 1205 (a lock wait that timed
    // out) when the timeout passes first.
    explicit ScratchTableLock(const Connection& connection);
    // Lets go of the lock, also when the work under it failed.
    ~ScratchTableLock();

    ScratchTableLock(const ScratchTableLock&) = delete;
    ScratchTableLock& operator=(const ScratchTableLock&) = delete;

    // The number of the failure when the wait times out.
    static constexpr int lockWaitTimeout = 1205;

private:
    Connection connection_;
};

} // namespace Tasquel
