#include "errortrace/MessageBoxPresenter.h"

#include "errortrace/ErrorReport.h"
#include "platform/messagebox/MessageBoxService.h"

int MessageBoxPresenter::present(const ErrorReport& report)
{
    return ask(report.description());
}

int MessageBoxPresenter::ask(const QString& description)
{
    return MessageBoxService::current().show(
        description, MessageBoxService::AbortRetryIgnore | MessageBoxService::Question, QString());
}
