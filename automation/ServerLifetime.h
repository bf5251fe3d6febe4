#pragma once

#include "automation/StatusCodes.h"

#include <atomic>

class QObject;

namespace Automation {

// What keeps a library loaded: the objects it made that are still alive and
// the locks its callers hold on its factories.
class ServerLifetime {
public:
    // Counts `object` until it is destroyed.
    void track(QObject* object);
    // Takes or releases a lock; releasing one that was never taken is
    // E_UNEXPECTED.
    HRESULT lock(bool take);
    // S_OK while nothing keeps the library loaded, else S_FALSE.
    HRESULT canUnload() const;

private:
    std::atomic<int> objects_{0};
    std::atomic<int> locks_{0};
};

} // namespace Automation
