#pragma once

#include "tasquel/TasquelExport.h"

#include <QString>
#include <memory>

namespace Tasquel {

// Hears how a script update goes: piece n of m of the script, and the table
// its statement names (empty for a piece without one).
class TASQUEL_EXPORT UpdateProgress {
public:
    virtual ~UpdateProgress();
    // Called before piece `number` (from 1) of `count` runs.
    virtual void piece(int number, int count, const QString& table) = 0;

    // The listener installed last; none by default.
    static UpdateProgress* current();
    // Makes `progress` the current listener, for every thread.
    static void install(std::shared_ptr<UpdateProgress> progress);
};

} // namespace Tasquel
