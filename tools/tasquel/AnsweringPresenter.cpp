#include "AnsweringPresenter.h"

#include "tasquel/ErrorReport.h"
#include "tasquel/MessageBoxService.h"

#include <QStringList>

namespace Tasquel::Cli {

AnsweringPresenter::AnsweringPresenter(std::shared_ptr<AnswerPolicy> policy, std::shared_ptr<StatusLine> statusLine,
                                       std::FILE* out, std::shared_ptr<ErrorPresenter> window)
    : policy_(std::move(policy)), statusLine_(std::move(statusLine)), out_(out), window_(std::move(window))
{
}

Answer AnsweringPresenter::present(const ErrorReport& report)
{
    write(report);
    // Stopping asks nobody.
    if (window_ && !policy_->stopsTheRun())
        return policy_->answered(window_->present(report));
    return policy_->answer(report.text() + report.trace().join(u'\n'));
}

// A statement in a trace entry keeps its line ends; written raw, a carriage
// return would send the terminal's cursor back over the entry's number.
QString AnsweringPresenter::oneLine(QString entry)
{
    return entry.replace(u'\r', QStringLiteral("\\r")).replace(u'\n', QStringLiteral("\\n"));
}

void AnsweringPresenter::write(const ErrorReport& report)
{
    QStringList lines{MessageBoxService::defaultCaption() + u':'};
    lines += report.text().split(QStringLiteral("\r\n"));
    lines += QStringLiteral("Trace:");
    for (qsizetype i = 0; i < report.trace().size(); ++i)
        lines += QStringLiteral("%1  %2").arg(i + 1, 3).arg(oneLine(report.trace().at(i)));
    if (statusLine_)
        statusLine_->clear();
    std::fprintf(out_, "%s\n", lines.join(u'\n').toUtf8().constData());
    std::fflush(out_);
}

} // namespace Tasquel::Cli
