#include "StatusLine.h"

#include <QByteArray>
#include <QtGlobal>

#include <unistd.h>

namespace Tasquel::Cli {

namespace {

// Erases from the cursor to the end of the line, so that a shorter status
// leaves nothing of a longer one behind.
constexpr const char* eraseToEnd = "\033[K";

} // namespace

StatusLine::StatusLine(bool enabled, std::FILE* out) : enabled_(enabled), out_(out)
{
}

StatusLine StatusLine::forStandardError()
{
    const QByteArray terminal = qgetenv("TERM");
    return StatusLine(isatty(STDERR_FILENO) == 1 && !terminal.isEmpty() && terminal != "dumb");
}

void StatusLine::show(const QString& text)
{
    if (!enabled_)
        return;
    std::fprintf(out_, "\r%s%s", text.toUtf8().constData(), eraseToEnd);
    std::fflush(out_);
    shown_ = true;
}

void StatusLine::clear()
{
    if (!shown_)
        return;
    std::fprintf(out_, "\r%s", eraseToEnd);
    std::fflush(out_);
    shown_ = false;
}

} // namespace Tasquel::Cli
