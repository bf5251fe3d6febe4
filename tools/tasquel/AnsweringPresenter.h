#pragma once

#include "AnswerPolicy.h"
#include "StatusLine.h"

#include "errortrace/ErrorPresenter.h"

#include <cstdio>
#include <memory>

// The error dialog of a command-line run: writes what the dialog would show
// (the report's lines and the trace) to `out` and lets the policy answer, so
// that a failure is never silent and never waits for a window. A status line
// on the terminal, when there is one, is cleared first.
class AnsweringPresenter : public ErrorPresenter {
public:
    explicit AnsweringPresenter(std::shared_ptr<AnswerPolicy> policy, std::shared_ptr<StatusLine> statusLine = {},
                                std::FILE* out = stderr);

    int present(const ErrorReport& report) override;

private:
    void write(const ErrorReport& report);

    std::shared_ptr<AnswerPolicy> policy_;
    std::shared_ptr<StatusLine> statusLine_;
    std::FILE* out_;
};
