#pragma once

#include "tasquel/ScopedHook.h"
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

    // The newest listener installed; none by default.
    static UpdateProgress* current();
    // Puts `progress` in place for every thread until the returned hook goes.
    [[nodiscard]] static ScopedHook<UpdateProgress> install(std::shared_ptr<UpdateProgress> progress);
};

} // namespace Tasquel
