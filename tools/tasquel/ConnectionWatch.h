#pragma once

#include "tasquel/StatementObserver.h"

#include <QElapsedTimer>
#include <memory>

namespace Tasquel::Cli {

// Watches the outcome of every statement and ends the run (ConnectionLost)
// when the connection is lost or the server stops answering. Passes each
// statement on to `inner`, when there is one, which decides what is sent.
class ConnectionWatch : public StatementObserver {
public:
    explicit ConnectionWatch(std::shared_ptr<StatementObserver> inner = {});

    bool beforeSend(const QString& connectionString, const QString& statement) override;
    void afterSend(const QString& connectionString, const QString& statement, const Failure* refusal) override;

private:
    std::shared_ptr<StatementObserver> inner_;
    QElapsedTimer sending_;
};

} // namespace Tasquel::Cli
