#include "StatementRecorder.h"

namespace Tasquel::Bench {

bool StatementRecorder::beforeSend(const QString&, const QString& statement)
{
    statements_.append(statement);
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

int StatementRecorder::countStartingWith(const QStringList& statements, QLatin1String start)
{
    int count = 0;
    for (const QString& statement : statements) {
        if (statement.trimmed().startsWith(start, Qt::CaseInsensitive))
            ++count;
    }
    return count;
}

} // namespace Tasquel::Bench
