#pragma once

#include "errortrace/ErrorPresenter.h"

// Presents a failure in the platform's message box: its description, the
// question icon and the Abort, Retry and Ignore buttons.
class TASQUEL_EXPORT MessageBoxPresenter : public ErrorPresenter {
public:
    int present(const ErrorReport& report) override;
};
