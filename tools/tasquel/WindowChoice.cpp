#include "WindowChoice.h"

#include "CommandLine.h"

#include <unistd.h>

namespace Tasquel::Cli {

bool WindowChoice::displayAvailable()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

bool WindowChoice::wanted(const QStringList& words)
{
    if (!displayAvailable())
        return false;
    try {
        const CommandLine line = CommandLine::parse(words);
        if (line.gui())
            return true;
        if (line.answerPolicy())
            return line.answerPolicy()->asksTheUser();
        return isatty(STDIN_FILENO);
    } catch (...) {
        // Bad usage is reported once the tool runs; it needs no window.
        return false;
    }
}

} // namespace Tasquel::Cli
