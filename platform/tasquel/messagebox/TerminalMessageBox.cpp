/*
 * Shows a message on a pair of standard streams: one line with a mark for the icon, then the
 * caption and the text. Only for the abort-retry-ignore set does it then prompt and read an answer
 * from the input.
 */
#include "tasquel/TerminalMessageBox.h"

#include <QByteArray>

namespace Tasquel {

TerminalMessageBox::TerminalMessageBox(std::FILE* in, std::FILE* out) : in_(in), out_(out)
{
}

Answer TerminalMessageBox::show(const QString& text, int style, const QString& caption)
{
    const QString title = caption.isEmpty() ? defaultCaption() : caption;
    const char* mark = icon(style) == Question ? "? " : icon(style) == Critical ? "! " : "";
    std::fprintf(out_, "%s%s: %s\n", mark, title.toLocal8Bit().constData(),
                 text.toLocal8Bit().constData());
    std::fflush(out_);
    if (buttons(style) != AbortRetryIgnore)
        return Answer::Ok;
    return askAbortRetryIgnore(in_, out_);
}

Answer TerminalMessageBox::askAbortRetryIgnore(std::FILE* in, std::FILE* out)
{
    for (;;) {
        std::fputs("[A]bort, [R]etry, [I]gnore? ", out);
        std::fflush(out);
        char line[256];
        // End of input answers Abort, after a newline closes the prompt line.
        if (!std::fgets(line, sizeof line, in)) {
            std::fputs("\n", out);
            return Answer::Abort;
        }
        // Only the first letter counts, in either case, after trimming: " Retry" gives Retry, and
        // an empty or unknown line asks again.
        const QByteArray answer = QByteArray(line).trimmed().toLower();
        if (answer.startsWith('a'))
            return Answer::Abort;
        if (answer.startsWith('r'))
            return Answer::Retry;
        if (answer.startsWith('i'))
            return Answer::Ignore;
    }
}

} // namespace Tasquel
