/*
 * Implements UpdateProgress: each piece shows "[number/count] table" on the status line, for
 * example "[3/12] orders", and records the table in the summary when one was given.
 */
#include "TerminalProgress.h"

namespace Tasquel::Cli {

TerminalProgress::TerminalProgress(std::shared_ptr<StatusLine> line, std::shared_ptr<RunSummary> summary)
    : line_(std::move(line)), summary_(std::move(summary))
{
}

void TerminalProgress::piece(int number, int count, const QString& table)
{
    // The summary defaults to null.
    if (summary_)
        summary_->tableSeen(table);
    line_->show(QStringLiteral("[%1/%2] %3").arg(number).arg(count).arg(table));
}

} // namespace Tasquel::Cli
