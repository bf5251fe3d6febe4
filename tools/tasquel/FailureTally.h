#pragma once

#include "RunSummary.h"

#include "tasquel/ErrorPresenter.h"

#include <memory>

namespace Tasquel::Cli {

// Notes in the run's summary each failure shown to the user, then lets
// `presenter` show it and take the answer.
class FailureTally : public ErrorPresenter {
public:
    FailureTally(std::shared_ptr<RunSummary> summary, std::shared_ptr<ErrorPresenter> presenter);

    Answer present(const ErrorReport& report) override;

private:
    std::shared_ptr<RunSummary> summary_;
    std::shared_ptr<ErrorPresenter> presenter_;
};

} // namespace Tasquel::Cli
