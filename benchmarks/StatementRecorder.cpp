#include "StatementRecorder.h"

namespace Tasquel::Bench {

bool StatementRecorder::beforeSend(const QString&, const QString& statement)
{
    statements_.append(statement);
    return true;
}

int StatementRecorder::alterTableCount(const QStringList& statements)
{
    int count = 0;
    for (const QString& statement : statements) {
        if (statement.trimmed().startsWith(QLatin1String("ALTER TABLE"), Qt::CaseInsensitive))
            ++count;
    }
    return count;
}

} // namespace Tasquel::Bench
