#pragma once

#include "tasquel/TasquelExport.h"

#include <memory>

namespace Tasquel {

class ErrorReport;

// Shows a failure to the user and returns the answer: 3 Abort, 4 Retry,
// 5 Ignore. A presenter that cannot show itself throws; the driver then falls
// back to the platform's message box.
class TASQUEL_EXPORT ErrorPresenter {
public:
    virtual ~ErrorPresenter();
    // The answer to `report`; throws when the presenter cannot show itself.
    virtual int present(const ErrorReport& report) = 0;

    // The presenter installed last; else the error dialog where windows can
    // be shown, and the message box elsewhere.
    static ErrorPresenter& current();
    // Makes `presenter` the current one, for every thread.
    static void install(std::shared_ptr<ErrorPresenter> presenter);
};

} // namespace Tasquel
