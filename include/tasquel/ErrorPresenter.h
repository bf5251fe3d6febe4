#pragma once

#include "tasquel/Answer.h"
#include "tasquel/ScopedHook.h"
#include "tasquel/TasquelExport.h"

#include <memory>

namespace Tasquel {

class ErrorReport;

// Shows a failure to the user and returns the answer: Abort, Retry or
// Ignore. A presenter that cannot show itself throws; the driver then falls
// back to the platform's message box.
class TASQUEL_EXPORT ErrorPresenter {
public:
    virtual ~ErrorPresenter();
    // The answer to `report`; throws when the presenter cannot show itself.
    virtual Answer present(const ErrorReport& report) = 0;

    // The newest presenter installed; else the error dialog where windows
    // can be shown, and the message box elsewhere.
    static ErrorPresenter& current();
    // Puts `presenter` in place for every thread until the returned hook
    // goes; null brings back the default for that long.
    [[nodiscard]] static ScopedHook<ErrorPresenter> install(std::shared_ptr<ErrorPresenter> presenter);
};

} // namespace Tasquel
