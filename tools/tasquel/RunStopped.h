#pragma once

#include <QString>

namespace Tasquel::Cli {

// Ends a run at its first failure when the user asked for that
// (--on-error=stop): a pipeline wants nothing more sent once a step failed.
// Thrown from inside the library, like ConnectionLost it derives neither from
// Failure nor from std::exception, so that the library's retry protocol lets
// it pass instead of going on with the next step.
class RunStopped {
public:
    // The report for the user; the failure itself was written already.
    static QString report(const QString& command);
};

} // namespace Tasquel::Cli
