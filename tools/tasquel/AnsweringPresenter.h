#pragma once

#include "AnswerPolicy.h"
#include "StatusLine.h"

#include "tasquel/ErrorPresenter.h"

#include <cstdio>
#include <memory>

namespace Tasquel::Cli {

// The error dialog of a command-line run: writes what the dialog shows (the
// report's lines and the trace) to `out`, so that a failure is never silent,
// and lets the policy answer, or the user in `window` when there is one. A
// status line on the terminal, when there is one, is cleared first.
class AnsweringPresenter : public ErrorPresenter {
public:
    explicit AnsweringPresenter(std::shared_ptr<AnswerPolicy> policy, std::shared_ptr<StatusLine> statusLine = {},
                                std::FILE* out = stderr, std::shared_ptr<ErrorPresenter> window = {});

    Answer present(const ErrorReport& report) override;

private:
    void write(const ErrorReport& report);
    // The entry on one line, its line ends shown as \r and \n.
    static QString oneLine(QString entry);

    std::shared_ptr<AnswerPolicy> policy_;
    std::shared_ptr<StatusLine> statusLine_;
    std::FILE* out_;
    std::shared_ptr<ErrorPresenter> window_;
};

} // namespace Tasquel::Cli
