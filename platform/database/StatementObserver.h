#pragma once

#include "platform/export/TasquelExport.h"

#include <QString>
#include <memory>

// Sees every statement before it goes to a server, on any connection of the
// process, and may hold it back: a held-back statement succeeds without
// reaching the server and returns no rows. Echoing statements and dry runs
// are built on this.
class TASQUEL_EXPORT StatementObserver {
public:
    virtual ~StatementObserver();

    // Returns false to keep the statement from the server.
    virtual bool beforeSend(const QString& connectionString, const QString& statement) = 0;

    // The observer installed last; none by default.
    static StatementObserver* current();
    static void install(std::shared_ptr<StatementObserver> observer);
};
