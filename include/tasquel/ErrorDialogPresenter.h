#pragma once

#include "tasquel/ErrorPresenter.h"

#include <QString>

namespace Tasquel {

// Presents a failure in the error dialog, one window per thread at most.
// Each step of preparing, showing and closing the dialog that fails goes to
// the platform's message box instead, whose Retry repeats the step, Ignore
// goes on and Abort gives up (Answer::None unless the answer was already
// read).
// A failure while the dialog is in use (its geometry could not be restored
// or saved) is shown in that message box too, so that the outer dialog can
// still finish.
class TASQUEL_EXPORT ErrorDialogPresenter : public ErrorPresenter {
public:
    Answer present(const ErrorReport& report) override;

    // The trace grid's header and column widths: "No." and "Procedimiento".
    static const QString formatString;
};

} // namespace Tasquel
