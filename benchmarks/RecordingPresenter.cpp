/*
 * Logs each error report as one line with its trace and answers Abort.
 */
#include "RecordingPresenter.h"

#include "FailureLog.h"
#include "tasquel/ErrorReport.h"

namespace Tasquel::Bench {

Answer RecordingPresenter::present(const ErrorReport& report)
{
    QString text = report.text();
    // The report's CR LF breaks become " | ", so each failure stays on one line of the log.
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" | "));
    log_->add(text + QStringLiteral(" | trace: ") + report.trace().join(QStringLiteral(" > ")));
    return Answer::Abort;
}

} // namespace Tasquel::Bench
