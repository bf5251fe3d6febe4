#pragma once

#include "UpdateFigures.h"
#include "tasquel/nkMySQL.h"

#include <QDir>
#include <memory>

namespace Tasquel::Bench {

class BenchDatabase;
class ClientReplay;
class FailureLog;

// Times the structure update from a script against the client replaying
// exactly the statements the update sent, each from the same database state:
//   a: the script on an empty database, creating every table;
//   b: the same script again, which should find nothing to change;
//   c: a version of the script in which every table differs.
class UpdateBenchmark {
public:
    UpdateBenchmark(const BenchDatabase& database, const ClientReplay& client, std::shared_ptr<FailureLog> failures,
                    const QDir& folder, quint32 seed);

    QList<UpdateFigures> measure(int tables);

private:
    void writeScripts(int tables) const;
    UpdateFigures runLibrary(int tables, const QString& run, const QString& script);
    void runClient(UpdateFigures& figures, const QString& stateBefore);
    // Brings the database to where the first script leaves it, by replaying
    // what the first run sent.
    void restoreFirstScript(const QString& firstScriptSent) const;
    // Where the statements a run sent are written for the client.
    QString sentFile(const UpdateFigures& figures) const;
    QString path(int tables, const QString& what) const;

    nkMySQL nk_;
    const BenchDatabase& database_;
    const ClientReplay& client_;
    std::shared_ptr<FailureLog> failures_;
    QDir folder_;
    quint32 seed_;
};

} // namespace Tasquel::Bench
