#pragma once

#include "tasquel/ErrorPresenter.h"

#include <memory>

namespace Tasquel::Bench {

class FailureLog;

// Stands in for the error dialog, which would block an unattended run: logs
// the failure with its trace and aborts the failing procedure.
class RecordingPresenter : public ErrorPresenter {
public:
    explicit RecordingPresenter(std::shared_ptr<FailureLog> log) : log_(std::move(log)) {}

    Answer present(const ErrorReport& report) override;

private:
    std::shared_ptr<FailureLog> log_;
};

} // namespace Tasquel::Bench
