#include "RecordingPresenter.h"

#include "FailureLog.h"
#include "errortrace/ErrorReport.h"
#include "platform/messagebox/MessageBoxService.h"

int RecordingPresenter::present(const ErrorReport& report)
{
    QString text = report.text();
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" | "));
    log_->add(text + QStringLiteral(" | trace: ") + report.trace().join(QStringLiteral(" > ")));
    return MessageBoxService::Abort;
}
