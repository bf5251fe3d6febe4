#include "schema/ColumnList.h"

bool ColumnList::isOpen(const QString& item)
{
    int depth = 0;
    QChar quote;
    for (qsizetype i = 0; i < item.size(); ++i) {
        const QChar c = item.at(i);
        if (!quote.isNull()) {
            if (c == u'\\')
                ++i;
            else if (c == quote)
                quote = QChar();
        } else if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u'(') {
            ++depth;
        } else if (c == u')' && depth > 0) {
            --depth;
        }
    }
    return depth > 0 || !quote.isNull();
}

QString ColumnList::comparisonForm(const QString& definition)
{
    return QString(definition).remove(QStringLiteral("DEFAULT ' '")).remove(u' ').toUpper();
}
