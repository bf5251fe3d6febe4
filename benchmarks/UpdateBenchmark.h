#pragma once

#include "Timing.h"
#include "UpdateFigures.h"
#include "tasquel/nkMySQL.h"

#include <QDir>
#include <memory>

namespace Tasquel::Bench {

class BenchDatabase;
class ClientReplay;
class FailureLog;

// Times the structure update from a script against the client replaying
// exactly the statements the update sent, in interleaved rounds, each run of
// either side from the same database state:
//   fresh: the script on an empty database, creating every table;
//   unchanged: the same script again, which should find nothing to change;
//   all changed: a version of the script in which every table differs.
class UpdateBenchmark {
public:
    UpdateBenchmark(const BenchDatabase& database, const ClientReplay& client, std::shared_ptr<FailureLog> failures,
                    const QDir& folder, quint32 seed);

    QList<UpdateFigures> measure(int tables, int rounds);

private:
    void writeScripts(int tables) const;
    // `stateBefore`: the statements that make the starting state, replayed
    // on an empty database before every run; none for an empty database.
    UpdateFigures measureScenario(int tables, const QString& run, const QString& script, const QString& stateBefore,
                                  int rounds);
    void prepare(const QString& stateBefore) const;
    Timing runLibrary(UpdateFigures& figures, const QString& script);
    // The first round keeps what was sent; later rounds must send the same.
    void noteSent(UpdateFigures& figures, const QStringList& statements) const;
    Timing runReplay(UpdateFigures& figures) const;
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
