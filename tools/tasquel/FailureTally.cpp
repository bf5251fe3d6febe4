/*
 * Records each failure in the run summary, then passes the report to the wrapped presenter and
 * returns that presenter's answer unchanged.
 */
#include "FailureTally.h"

#include "tasquel/ErrorReport.h"
#include "tasquel/ConnectionString.h"

namespace Tasquel::Cli {

FailureTally::FailureTally(std::shared_ptr<RunSummary> summary, std::shared_ptr<ErrorPresenter> presenter)
    : summary_(std::move(summary)), presenter_(std::move(presenter))
{
}

Answer FailureTally::present(const ErrorReport& report)
{
    // The description is stored with any password masked.
    summary_->failure(report.number(), ConnectionString::masked(report.description()));
    return presenter_->present(report);
}

} // namespace Tasquel::Cli
