/*
 * Parses a find criterion of the form column = literal, where the literal is quoted text or a
 * number, and matches column values against it. parse splits at the first '=', trims both sides
 * and stores text or a double; matches compares numerically for a number and case-insensitively
 * for text. Malformed input throws badCriteria.
 */
#include "platform/tasquel/database/FindCriteria.h"

#include "tasquel/Failure.h"

namespace Tasquel {

namespace {

Failure badCriteria(const QString& criteria)
{
    return Failure(3001, QStringLiteral("Arguments are of the wrong type, are out of acceptable range, or are in "
                                        "conflict with one another: ")
                             + criteria);
}

QString unquoted(const QString& literal, const QString& criteria)
{
    // The literal is never empty here, since parse rejects that first.
    const QChar quote = literal.front();
    if (literal.size() < 2 || literal.back() != quote)
        throw badCriteria(criteria);
    QString text;
    const qsizetype last = literal.size() - 1;
    for (qsizetype i = 1; i < last; ++i) {
        QChar c = literal.at(i);
        // Inside the quotes a backslash escapes the next character (n gives newline, t tab,
        // anything else itself) and a doubled quote stands for one: 'it''s' gives it's. A lone
        // quote, or one just before the closing quote, throws.
        if ((c == u'\\' || c == quote) && i + 1 < last) {
            ++i;
            if (c == u'\\') {
                const QChar escaped = literal.at(i);
                text += escaped == u'n' ? QChar(u'\n') : escaped == u't' ? QChar(u'\t') : escaped;
                continue;
            }
            if (literal.at(i) != quote)
                throw badCriteria(criteria);
        } else if (c == quote) {
            throw badCriteria(criteria);
        }
        text += c;
    }
    return text;
}

} // namespace

FindCriteria FindCriteria::parse(const QString& criteria)
{
    // Only the first '=' splits, so the literal may hold more: "Note = 'a=b'" gives column Note
    // and text a=b.
    const qsizetype equals = criteria.indexOf(u'=');
    if (equals < 0)
        throw badCriteria(criteria);
    FindCriteria result;
    result.column_ = criteria.left(equals).trimmed();
    const QString literal = criteria.mid(equals + 1).trimmed();
    if (result.column_.isEmpty() || literal.isEmpty())
        throw badCriteria(criteria);
    if (literal.front() == u'\'' || literal.front() == u'"') {
        result.literal_ = unquoted(literal, criteria);
        return result;
    }
    bool isNumber = false;
    const double number = literal.toDouble(&isNumber);
    if (!isNumber)
        throw badCriteria(criteria);
    result.literal_ = number;
    return result;
}

bool FindCriteria::matches(const QVariant& value) const
{
    // A null value never matches, whatever the literal.
    if (value.isNull())
        return false;
    if (literal_.typeId() == QMetaType::Double) {
        bool ok = false;
        // Numeric comparison, so text "3.0" in the column matches the criterion 3.
        const double number = value.toDouble(&ok);
        return ok && number == literal_.toDouble();
    }
    // Text comparisons ignore case, as column names do on the server.
    return value.toString().compare(literal_.toString(), Qt::CaseInsensitive) == 0;
}

} // namespace Tasquel
