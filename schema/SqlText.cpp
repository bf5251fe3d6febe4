#include "schema/SqlText.h"

#include <QRegularExpression>

QString SqlText::quotedIdentifier(const QString& name)
{
    return u'`' + QString(name).replace(QStringLiteral("`"), QStringLiteral("``")) + u'`';
}

QString SqlText::upperOutsideLiterals(const QString& sql)
{
    QString result;
    result.reserve(sql.size());
    QChar quote;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql.at(i);
        if (quote.isNull()) {
            if (c == u'\'' || c == u'"')
                quote = c;
            result += c.toUpper();
            continue;
        }
        result += c;
        if (c == u'\\' && i + 1 < sql.size())
            result += sql.at(++i);
        else if (c == quote)
            quote = QChar(); // a doubled quote reopens at once on the next character
    }
    return result;
}

bool SqlText::isExpressionDefault(const QString& defaultValue)
{
    static const QRegularExpression expression(
        QStringLiteral(R"(^\s*(current_timestamp|[a-z_][a-z0-9_]*\s*\([^'"]*\)|b'[01]*')\s*$)"),
        QRegularExpression::CaseInsensitiveOption);
    return expression.match(defaultValue).hasMatch();
}
