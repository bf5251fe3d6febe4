#include "DryRunFilter.h"

#include "SqlWords.h"

#include "tasquel/ScratchTableLock.h"

#include <algorithm>
#include <iterator>

namespace Tasquel::Cli {

bool DryRunFilter::holdsBack(const QString& statement)
{
    // With the driver's multi-statement option a text is run whole, so a
    // harmless first statement must not carry a second one past the rule.
    if (SqlLexer::holdsSecondStatement(statement))
        return true;
    SqlWords words(statement);
    const QString first = words.keyword();
    return !onlyReads(first) && !onlyTouchesScratchTable(words, first);
}

bool DryRunFilter::onlyReads(const QString& firstWord)
{
    static const QString reads[] = {QStringLiteral("SHOW"), QStringLiteral("SELECT"), QStringLiteral("DESCRIBE"),
                                    QStringLiteral("DESC"), QStringLiteral("EXPLAIN")};
    return std::find(std::begin(reads), std::end(reads), firstWord) != std::end(reads);
}

bool DryRunFilter::onlyTouchesScratchTable(SqlWords& words, const QString& firstWord)
{
    const bool create = firstWord == QLatin1String("CREATE");
    const bool drop = firstWord == QLatin1String("DROP");
    if (!(create || drop || firstWord == QLatin1String("ALTER")) || !words.skip(QStringLiteral("TABLE")))
        return false;
    if (words.skip(QStringLiteral("IF"))) {
        if (create && !words.skip(QStringLiteral("NOT")))
            return false;
        if (!words.skip(QStringLiteral("EXISTS")))
            return false;
    }
    if (words.tableName().compare(ScratchTableLock::tableName, Qt::CaseInsensitive) != 0)
        return false;
    // DROP TABLE names a list of tables; only the scratch table may be in it.
    return !drop || words.atEnd();
}

} // namespace Tasquel::Cli
