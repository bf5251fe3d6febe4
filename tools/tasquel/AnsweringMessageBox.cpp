#include "AnsweringMessageBox.h"

AnsweringMessageBox::AnsweringMessageBox(std::shared_ptr<AnswerPolicy> policy,
                                         std::shared_ptr<StatusLine> statusLine, std::FILE* out)
    : policy_(std::move(policy)), statusLine_(std::move(statusLine)), out_(out)
{
}

int AnsweringMessageBox::show(const QString& text, int style, const QString& caption)
{
    const QString title = caption.isEmpty() ? defaultCaption() : caption;
    if (statusLine_)
        statusLine_->clear();
    std::fprintf(out_, "%s: %s\n", title.toUtf8().constData(), text.toUtf8().constData());
    std::fflush(out_);
    if ((style & 0xF) == AbortRetryIgnore)
        return policy_->answer();
    policy_->acknowledge();
    return Ok;
}
