/*
 * Shows a library message box on the command line: the caption and text go to out, then the box is
 * settled through the window when there is one, else through the policy.
 */
#include "AnsweringMessageBox.h"

namespace Tasquel::Cli {

AnsweringMessageBox::AnsweringMessageBox(std::shared_ptr<AnswerPolicy> policy,
                                         std::shared_ptr<StatusLine> statusLine, std::FILE* out,
                                         std::shared_ptr<MessageBoxService> window)
    : policy_(std::move(policy)), statusLine_(std::move(statusLine)), out_(out), window_(std::move(window))
{
}

Answer AnsweringMessageBox::show(const QString& text, int style, const QString& caption)
{
    const QString title = caption.isEmpty() ? defaultCaption() : caption;
    if (statusLine_)
        statusLine_->clear();
    std::fprintf(out_, "%s: %s\n", title.toUtf8().constData(), text.toUtf8().constData());
    std::fflush(out_);
    // Only the Abort/Retry/Ignore button set is a question; every other style is acknowledged.
    const bool asks = buttons(style) == AbortRetryIgnore;
    // In stop mode the window is skipped, so the policy throws RunStopped or leaves the stop
    // pending.
    if (window_ && !policy_->stopsTheRun()) {
        const Answer answer = window_->show(text, style, caption);
        if (asks)
            return policy_->answered(answer);
        policy_->acknowledge();
        return answer;
    }
    if (asks)
        return policy_->answer(text);
    policy_->acknowledge();
    // Without a window, a box that asks nothing answers Ok.
    return Answer::Ok;
}

} // namespace Tasquel::Cli
