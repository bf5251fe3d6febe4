#pragma once

#include "RunSummary.h"
#include "StatusLine.h"

#include "tasquel/UpdateProgress.h"

#include <memory>

namespace Tasquel::Cli {

// Shows how far a script update has got, "[n/m] table", on the status line,
// and tells the run's summary of each table.
class TerminalProgress : public UpdateProgress {
public:
    explicit TerminalProgress(std::shared_ptr<StatusLine> line, std::shared_ptr<RunSummary> summary = {});

    void piece(int number, int count, const QString& table) override;

private:
    std::shared_ptr<StatusLine> line_;
    std::shared_ptr<RunSummary> summary_;
};

} // namespace Tasquel::Cli
