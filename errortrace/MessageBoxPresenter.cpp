#include "errortrace/MessageBoxPresenter.h"

#include "errortrace/ErrorReport.h"
#include "platform/messagebox/MessageBoxService.h"

int MessageBoxPresenter::present(const ErrorReport& report)
{
    return MessageBoxService::current().show(report.description(),
                                             MessageBoxService::AbortRetryIgnore | MessageBoxService::Question,
                                             QString());
}
