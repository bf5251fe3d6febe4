#include "schema/TableName.h"

qsizetype TableName::start(const QString& sql)
{
    static const QString heads[] = {QStringLiteral(" FROM "), QStringLiteral("CREATE TABLE IF NOT EXISTS "),
                                    QStringLiteral("CREATE TABLE ")};
    for (const QString& head : heads) {
        const qsizetype at = sql.indexOf(head, 0, Qt::CaseInsensitive);
        if (at >= 0)
            return at + head.size();
    }
    return -1;
}

QString TableName::renamed(const QString& sql, const QString& name, const QString& replacement)
{
    qsizetype at = start(sql);
    if (at < 0 || name.isEmpty())
        return sql;
    if (sql.at(at) == u'`')
        ++at;
    if (QStringView(sql).mid(at, name.size()) != name)
        return sql;
    return sql.left(at) + replacement + sql.mid(at + name.size());
}
