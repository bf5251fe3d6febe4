/*
 * Records every statement the library reports before sending it and always lets it through. Static
 * helpers count or filter such a list by a case-insensitive prefix, tested after trimming.
 */
#include "StatementRecorder.h"

#include <algorithm>

namespace Tasquel::Bench {

bool StatementRecorder::beforeSend(const QString&, const QString& statement)
{
    statements_.append(statement);
    // Returning true lets the statement go on to the server.
    return true;
}

int StatementRecorder::alterTableCount(const QStringList& statements)
{
    return countStartingWith(statements, QLatin1String("ALTER TABLE"));
}

int StatementRecorder::showTablesCount(const QStringList& statements)
{
    return countStartingWith(statements, QLatin1String("SHOW TABLES"));
}

QStringList StatementRecorder::withoutQuestions(const QStringList& statements)
{
    QStringList changing;
    for (const QString& statement : statements) {
        // The trailing space keeps a longer word that starts with SHOW or SELECT from matching.
        if (!startsWith(statement, QLatin1String("SHOW ")) && !startsWith(statement, QLatin1String("SELECT ")))
            changing.append(statement);
    }
    return changing;
}

bool StatementRecorder::startsWith(const QString& statement, QLatin1String start)
{
    // Trimming first means "  alter table t" still counts as ALTER TABLE.
    return statement.trimmed().startsWith(start, Qt::CaseInsensitive);
}

int StatementRecorder::countStartingWith(const QStringList& statements, QLatin1String start)
{
    return int(std::count_if(statements.cbegin(), statements.cend(),
                             [&](const QString& statement) { return startsWith(statement, start); }));
}

} // namespace Tasquel::Bench
