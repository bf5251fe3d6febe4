#pragma once

#include <QString>
#include <QStringList>

namespace Tasquel::Bench {

// What one run of the structure update measured.
class UpdateFigures {
public:
    int tables = 0;
    QString run;
    // What the library sent to the server, in order.
    QStringList statements;
    int alters = 0;
    double oursMs = 0;
    // Processor time of this process during the run: the library's own work
    // and the driver's, without the waits for the server, and far less
    // disturbed than wall time by other load on the machine.
    double oursCpuMs = 0;
    double clientMs = 0;
    QStringList failures;
};

} // namespace Tasquel::Bench
