#pragma once

#include "tasquel/StatementObserver.h"

#include <QStringList>

namespace Tasquel::Bench {

// Keeps the text of every statement on its way to the server, in order, and
// lets each one through.
class StatementRecorder : public StatementObserver {
public:
    bool beforeSend(const QString& connectionString, const QString& statement) override;

    const QStringList& statements() const { return statements_; }

    // How many of `statements` alter a table's structure.
    static int alterTableCount(const QStringList& statements);
    // How many of `statements` list the tables of a database.
    static int showTablesCount(const QStringList& statements);
    // `statements` without those that only ask (SHOW, SELECT): what changes
    // the database.
    static QStringList withoutQuestions(const QStringList& statements);

private:
    static bool startsWith(const QString& statement, QLatin1String start);
    static int countStartingWith(const QStringList& statements, QLatin1String start);

    QStringList statements_;
};

} // namespace Tasquel::Bench
