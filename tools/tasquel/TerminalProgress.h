#pragma once

#include "StatusLine.h"

#include "schema/UpdateProgress.h"

#include <memory>

// Shows how far a script update has got, "[n/m] table", on the status line.
class TerminalProgress : public UpdateProgress {
public:
    explicit TerminalProgress(std::shared_ptr<StatusLine> line);

    void piece(int number, int count, const QString& table) override;

private:
    std::shared_ptr<StatusLine> line_;
};
