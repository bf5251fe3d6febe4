#pragma once

#include <QStringList>

namespace Tasquel::Cli {

// Whether a run answers failures in windows: when a display is available
// and the user is asked (--gui, --on-error=ask, or by default on a terminal).
// Decided before the application object exists, since it decides its kind.
class WindowChoice {
public:
    static bool wanted(const QStringList& words);
    static bool displayAvailable();
};

} // namespace Tasquel::Cli
