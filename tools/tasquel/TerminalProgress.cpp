#include "TerminalProgress.h"

TerminalProgress::TerminalProgress(std::shared_ptr<StatusLine> line) : line_(std::move(line))
{
}

void TerminalProgress::piece(int number, int count, const QString& table)
{
    line_->show(QStringLiteral("[%1/%2] %3").arg(number).arg(count).arg(table));
}
