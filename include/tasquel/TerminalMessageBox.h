#pragma once

#include "tasquel/MessageBoxService.h"

#include <cstdio>

namespace Tasquel {

// The message box on a terminal: the text goes to `out`, and a box with
// Abort, Retry and Ignore reads the answer from `in`. The end of the input
// answers Abort, so a run without a terminal never hangs.
class TASQUEL_EXPORT TerminalMessageBox : public MessageBoxService {
public:
    // A box that reads answers from `in` and writes to `out`.
    explicit TerminalMessageBox(std::FILE* in = stdin, std::FILE* out = stderr);

    Answer show(const QString& text, int style, const QString& caption) override;

    // Reads one Abort, Retry or Ignore answer from `in`, asking again on
    // anything else; Abort at the end of the input.
    static Answer askAbortRetryIgnore(std::FILE* in, std::FILE* out);

private:
    std::FILE* in_;
    std::FILE* out_;
};

} // namespace Tasquel
