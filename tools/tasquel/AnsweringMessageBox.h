#pragma once

#include "AnswerPolicy.h"
#include "StatusLine.h"

#include "tasquel/MessageBoxService.h"

#include <cstdio>
#include <memory>

namespace Tasquel::Cli {

// The library's message box in a command-line run: the text goes to `out`;
// a box with an OK button only is acknowledged, one with Abort, Retry and
// Ignore is answered by the policy, or by the user in `window` when there is
// one. The library only shows a box to tell of
// something that went wrong, so every box counts as a failure reported. A
// status line on the terminal, when there is one, is cleared first.
class AnsweringMessageBox : public MessageBoxService {
public:
    explicit AnsweringMessageBox(std::shared_ptr<AnswerPolicy> policy, std::shared_ptr<StatusLine> statusLine = {},
                                 std::FILE* out = stderr, std::shared_ptr<MessageBoxService> window = {});

    Answer show(const QString& text, int style, const QString& caption) override;

private:
    std::shared_ptr<AnswerPolicy> policy_;
    std::shared_ptr<StatusLine> statusLine_;
    std::FILE* out_;
    std::shared_ptr<MessageBoxService> window_;
};

} // namespace Tasquel::Cli
