#pragma once

#include "tasquel/ErrorPresenter.h"

#include <QString>

namespace Tasquel {

// Presents a failure in the platform's message box: its description, the
// question icon and the Abort, Retry and Ignore buttons.
class MessageBoxPresenter : public ErrorPresenter {
public:
    Answer present(const ErrorReport& report) override;

    // The box itself, for any failure: the last resort when the error
    // dialog cannot be shown, too.
    static Answer ask(const QString& description);
};

} // namespace Tasquel
