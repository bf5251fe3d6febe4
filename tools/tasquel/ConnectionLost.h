#pragma once

#include "tasquel/Failure.h"

#include <QString>
#include <optional>

namespace Tasquel::Cli {

// Ends a run once its connection to the server is lost: nothing more can
// reach the server, and going on would only repeat the same failure for
// every remaining table. Thrown from inside the library, it derives neither
// from Failure nor from std::exception, so that the library's retry protocol
// (which catches those) lets it pass; the protocol's scope objects still
// leave the trace on the way out.
class ConnectionLost {
public:
    // `timeout`: the seconds of the read timeout when the failure came
    // after waiting that long for an answer.
    ConnectionLost(Failure failure, QString statement, std::optional<int> timeout);

    // The report for the user, without the password: what happened, the
    // driver's number, SQLSTATE and text, and the statement that was sent.
    QString report(const QString& command) const;

private:
    Failure failure_;
    QString statement_;
    std::optional<int> timeout_;
};

} // namespace Tasquel::Cli
