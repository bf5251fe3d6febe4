#include "RecordingPresenter.h"

#include "FailureLog.h"
#include "tasquel/ErrorReport.h"
#include "tasquel/MessageBoxService.h"

namespace Tasquel::Bench {

int RecordingPresenter::present(const ErrorReport& report)
{
    QString text = report.text();
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" | "));
    log_->add(text + QStringLiteral(" | trace: ") + report.trace().join(QStringLiteral(" > ")));
    return MessageBoxService::Abort;
}

} // namespace Tasquel::Bench
