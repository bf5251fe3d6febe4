/*
 * Finds where a statement names its table and replaces that name. start gives the position,
 * quotedNameAtStart reads a backquoted name through SqlLexer, and renamed combines the two.
 */
#include "schema/TableName.h"

#include "tasquel/SqlLexer.h"
#include "schema/SqlText.h"

namespace Tasquel {

qsizetype TableName::start(const QString& sql)
{
    // Order matters: " FROM " anywhere wins, and the longer CREATE head comes before its prefix,
    // so "IF NOT EXISTS" is never taken as the name.
    static const QString heads[] = {QStringLiteral(" FROM "), QStringLiteral("CREATE TABLE IF NOT EXISTS "),
                                    QStringLiteral("CREATE TABLE ")};
    for (const QString& head : heads) {
        const qsizetype at = sql.indexOf(head, 0, Qt::CaseInsensitive);
        if (at >= 0)
            return at + head.size();
    }
    return -1;
}

std::optional<QString> TableName::quotedNameAtStart(const QString& text)
{
    if (!text.startsWith(u'`'))
        return std::nullopt;
    return SqlLexer::identifierName(SqlLexer::tokens(text).first().in(text));
}

QString TableName::renamed(const QString& sql, const QString& name, const QString& replacement)
{
    const qsizetype at = start(sql);
    if (at < 0 || name.isEmpty())
        return sql;
    const QString rest = sql.mid(at);
    if (quotedNameAtStart(rest) == name) {
        const qsizetype length = SqlLexer::tokens(rest).first().length;
        return sql.left(at) + SqlText::quotedIdentifier(replacement) + sql.mid(at + length);
    }
    if (QStringView(sql).mid(at, name.size()) != name)
        return sql;
    return sql.left(at) + replacement + sql.mid(at + name.size());
}

} // namespace Tasquel
