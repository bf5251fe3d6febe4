#pragma once

#include "pendrix/PendrixExport.h"

#include <QString>
#include <optional>

namespace Pendrix {

// What the print system's scheduler says about one of its queues, asked
// when the object is made: the values the print dialog and the job settings
// need that Qt does not give.
class PENDRIX_EXPORT CupsQueue {
public:
    explicit CupsQueue(const QString& name);

    // Where the queue sends its jobs, without user name or password.
    const QString& deviceUri() const { return deviceUri_; }
    // The most copies a job may ask for, when the queue says.
    std::optional<int> maximumCopies() const { return maximumCopies_; }

    // `uri` with any "user:password@" of its authority removed.
    static QString withoutCredentials(const QString& uri);

private:
    QString deviceUri_;
    std::optional<int> maximumCopies_;
};

} // namespace Pendrix
