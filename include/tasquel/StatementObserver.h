#pragma once

#include "tasquel/ScopedHook.h"
#include "tasquel/TasquelExport.h"

#include <QString>
#include <memory>

namespace Tasquel {

class Failure;

// Sees every statement before it goes to a server, on any connection of the
// process, and may hold it back: a held-back statement succeeds without
// reaching the server and returns no rows. Echoing statements and dry runs
// are built on this.
class TASQUEL_EXPORT StatementObserver {
public:
    virtual ~StatementObserver();

    // Returns false to keep the statement from the server.
    virtual bool beforeSend(const QString& connectionString, const QString& statement) = 0;
    // The outcome of a statement that was sent: `refusal` is null when the
    // server accepted it, else the failure about to be thrown (the observer
    // may throw instead). Not called for a held-back statement.
    virtual void afterSend(const QString& connectionString, const QString& statement, const Failure* refusal);

    // The newest observer installed; none by default.
    static StatementObserver* current();
    // Puts `observer` in place for every thread until the returned hook goes.
    [[nodiscard]] static ScopedHook<StatementObserver> install(std::shared_ptr<StatementObserver> observer);
};

} // namespace Tasquel
