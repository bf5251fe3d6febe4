#include "schema/CaseConversion.h"

#include "tasquel/SqlLexer.h"

#include <QList>
#include <algorithm>

namespace Tasquel {

namespace {

using Token = SqlLexer::Token;
using Kind = SqlLexer::Kind;

bool changesCase(const Token& token)
{
    return token.kind == Kind::Code || token.kind == Kind::Identifier;
}

bool sameStretches(const QList<Token>& a, const QList<Token>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Token& x, const Token& y) {
        return x.kind == y.kind && x.start == y.start && x.length == y.length;
    });
}

// Whether every server, with backslash escapes or without and whatever its
// version, reads the stretches of `sql` as `tokens` says.
bool readsOneWay(QStringView sql, const QList<Token>& tokens)
{
    for (const Token& token : tokens) {
        if (token.unterminated)
            return false;
        if (token.executable && token.in(sql).indexOf(u"*/") != token.length - 2)
            return false;
    }
    return sameStretches(tokens, SqlLexer::tokens(sql, SqlLexer::Backslash::Plain));
}

// Whether `output` has the stretches of the input, in order and of the same
// kinds, with every literal and comment the same to the character.
bool keepsValues(QStringView sql, const QList<Token>& input, QStringView output)
{
    const QList<Token> converted = SqlLexer::tokens(output);
    if (converted.size() != input.size())
        return false;
    for (qsizetype i = 0; i < input.size(); ++i) {
        const Token& before = input.at(i);
        const Token& after = converted.at(i);
        if (before.kind != after.kind || before.executable != after.executable || before.unterminated != after.unterminated)
            return false;
        if (!changesCase(before) && before.in(sql) != after.in(output))
            return false;
    }
    return true;
}

void append(QString& text, char32_t codePoint)
{
    if (QChar::requiresSurrogates(codePoint)) {
        text += QChar(QChar::highSurrogate(codePoint));
        text += QChar(QChar::lowSurrogate(codePoint));
    } else {
        text += QChar(char16_t(codePoint));
    }
}

QString mapped(QStringView text, char32_t (*map)(char32_t) noexcept)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            append(result, map(QChar::surrogateToUcs4(c, text.at(++i))));
        else if (c.isSurrogate())
            result += c;
        else
            append(result, map(c.unicode()));
    }
    return result;
}

} // namespace

QString CaseConversion::lower(QStringView text)
{
    return mapped(text, &QChar::toLower);
}

QString CaseConversion::upper(QStringView text)
{
    return mapped(text, &QChar::toUpper);
}

bool CaseConversion::upperCaseIs(QStringView text, const QString& upper)
{
    const bool ascii = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (!ascii)
        return text.toString().toUpper() == upper;
    // ASCII upper-cases letter for letter, keeping the length.
    if (text.size() != upper.size())
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        const char16_t cased = c >= u'a' && c <= u'z' ? char16_t(c - u'a' + u'A') : c;
        if (cased != upper[i].unicode())
            return false;
    }
    return true;
}

QString CaseConversion::lowerOutsideLiterals(QStringView sql)
{
    const QList<Token> tokens = SqlLexer::tokens(sql);
    if (!readsOneWay(sql, tokens))
        return sql.toString();
    QString output;
    output.reserve(sql.size());
    for (const Token& token : tokens)
        output += changesCase(token) ? lower(token.in(sql)) : token.in(sql).toString();
    return keepsValues(sql, tokens, output) ? output : sql.toString();
}

} // namespace Tasquel
