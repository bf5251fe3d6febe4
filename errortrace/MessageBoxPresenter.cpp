/*
 * Shows a failure's description in the platform message box and returns the button the user picks
 * as the answer.
 */
#include "errortrace/MessageBoxPresenter.h"

#include "tasquel/ErrorReport.h"
#include "tasquel/MessageBoxService.h"

namespace Tasquel {

Answer MessageBoxPresenter::present(const ErrorReport& report)
{
    return ask(report.description());
}

Answer MessageBoxPresenter::ask(const QString& description)
{
    return MessageBoxService::current().show(
        description, MessageBoxService::AbortRetryIgnore | MessageBoxService::Question, QString());
}

} // namespace Tasquel
