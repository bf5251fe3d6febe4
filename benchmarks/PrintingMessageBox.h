#pragma once

#include "tasquel/MessageBoxService.h"

#include <memory>

namespace Tasquel::Bench {

class FailureLog;

// Stands in for the message box, which would block an unattended run: prints
// the message, logs it as a failure (the library only shows a box when
// something went wrong) and answers OK, or Abort when offered a choice.
class PrintingMessageBox : public MessageBoxService {
public:
    explicit PrintingMessageBox(std::shared_ptr<FailureLog> log) : log_(std::move(log)) {}

    Answer show(const QString& text, int style, const QString& caption) override;

private:
    std::shared_ptr<FailureLog> log_;
};

} // namespace Tasquel::Bench
