/*
 * Prints each message box to standard error, logs it as a failure, and answers in place of a user.
 */
#include "PrintingMessageBox.h"

#include "FailureLog.h"

#include <cstdio>

namespace Tasquel::Bench {

Answer PrintingMessageBox::show(const QString& text, int style, const QString& caption)
{
    const QString title = caption.isEmpty() ? defaultCaption() : caption;
    std::fprintf(stderr, "message box [%s]: %s\n", qUtf8Printable(title), qUtf8Printable(text));
    log_->add(QStringLiteral("message box: ") + text);
    // Only an OkOnly box gets Ok; any box offering a choice gets Abort.
    return buttons(style) == OkOnly ? Answer::Ok : Answer::Abort;
}

} // namespace Tasquel::Bench
