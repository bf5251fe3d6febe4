#include "StatusLine.h"

#include <unistd.h>

namespace {

// Erases from the cursor to the end of the line, so that a shorter status
// leaves nothing of a longer one behind.
constexpr const char* eraseToEnd = "\033[K";

} // namespace

StatusLine::StatusLine(bool enabled, std::FILE* out) : enabled_(enabled), out_(out)
{
}

StatusLine StatusLine::forStandardOutput()
{
    return StatusLine(isatty(STDOUT_FILENO) == 1);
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
