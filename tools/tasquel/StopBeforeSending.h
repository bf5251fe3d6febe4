#pragma once

#include "AnswerPolicy.h"

#include "tasquel/StatementObserver.h"

#include <memory>

namespace Tasquel::Cli {

// Ends a run that must stop (--on-error=stop) before its next statement goes
// out, when the failure that stops it asked nothing: after a message with
// only an OK button the library may still refuse on its own and return,
// which keeps the run's own status. Passes each statement on to `inner`,
// when there is one, which decides what is sent.
class StopBeforeSending : public StatementObserver {
public:
    StopBeforeSending(std::shared_ptr<AnswerPolicy> policy, std::shared_ptr<StatementObserver> inner = {});

    bool beforeSend(const QString& connectionString, const QString& statement) override;
    void afterSend(const QString& connectionString, const QString& statement, const Failure* refusal) override;

private:
    std::shared_ptr<AnswerPolicy> policy_;
    std::shared_ptr<StatementObserver> inner_;
};

} // namespace Tasquel::Cli
