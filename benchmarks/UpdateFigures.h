#pragma once

#include "TimingSamples.h"

#include <QString>
#include <QStringList>

namespace Tasquel::Bench {

// What the rounds of one scenario of the structure update measured.
class UpdateFigures {
public:
    int tables = 0;
    QString run;
    // What the library sent to the server, in order (the same in every round).
    QStringList statements;
    int alters = 0;
    int showTables = 0;
    // Rows the server sent back for the statements, counted during the
    // replays (the fewest of the rounds).
    qint64 rowsSent = 0;
    // Our process: wall time, and processor time, i.e. the library's and the
    // driver's own work without the waits for the server, far less disturbed
    // than wall time by other load on the machine.
    TimingSamples ours;
    // The client: wall time, and the processor time of its process.
    TimingSamples replay;
    QStringList failures;

    // Ours ÷ the replay, of the medians of wall time: the medians of each
    // side are compared, not the rounds one by one, since each side's rounds
    // are disturbed independently.
    double ratio() const
    {
        const double replayMs = replay.medianWallMs();
        return replayMs > 0 ? ours.medianWallMs() / replayMs : 0;
    }
};

} // namespace Tasquel::Bench
