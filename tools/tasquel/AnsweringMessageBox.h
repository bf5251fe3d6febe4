#pragma once

#include "AnswerPolicy.h"

#include "platform/messagebox/MessageBoxService.h"

#include <cstdio>
#include <memory>

// The library's message box in a command-line run: the text goes to `out`;
// a box with an OK button only is acknowledged, one with Abort, Retry and
// Ignore is answered by the policy. The library only shows a box to tell of
// something that went wrong, so every box counts as a failure reported.
class AnsweringMessageBox : public MessageBoxService {
public:
    explicit AnsweringMessageBox(std::shared_ptr<AnswerPolicy> policy, std::FILE* out = stderr);

    int show(const QString& text, int style, const QString& caption) override;

private:
    std::shared_ptr<AnswerPolicy> policy_;
    std::FILE* out_;
};
