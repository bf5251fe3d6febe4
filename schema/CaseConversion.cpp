#include "schema/CaseConversion.h"

#include "tasquel/SqlLexer.h"

#include <QList>
#include <functional>

namespace Tasquel {

namespace {

using Token = SqlLexer::Token;
using Kind = SqlLexer::Kind;

bool changesCase(const Token& token)
{
    return token.kind == Kind::Code || token.kind == Kind::Identifier;
}

// Whether the stretches of `text` pair off with `expected`, one for one and
// each pair as `matches` judges it; read as they come, with no list of them.
bool pairsOff(QStringView text, SqlLexer::Backslash backslash, const QList<Token>& expected,
              const std::function<bool(const Token& expected, const Token& found)>& matches)
{
    qsizetype paired = 0;
    bool all = true;
    SqlLexer::forEachToken(text, backslash, [&](const Token& found) {
        all = all && paired < expected.size() && matches(expected.at(paired), found);
        ++paired;
    });
    return all && paired == expected.size();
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
    return pairsOff(sql, SqlLexer::Backslash::Plain, tokens, [](const Token& x, const Token& y) {
        return x.kind == y.kind && x.start == y.start && x.length == y.length;
    });
}

// Whether `output` has the stretches of the input, in order and of the same
// kinds, with every literal and comment the same to the character.
bool keepsValues(QStringView sql, const QList<Token>& input, QStringView output)
{
    return pairsOff(output, SqlLexer::Backslash::Escapes, input, [&](const Token& before, const Token& after) {
        if (before.kind != after.kind || before.executable != after.executable || before.unterminated != after.unterminated)
            return false;
        return changesCase(before) || before.in(sql) == after.in(output);
    });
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

// Appends `text` with `map` applied to each character, to `result`.
void appendMapped(QString& result, QStringView text, char32_t (*map)(char32_t) noexcept)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            append(result, map(QChar::surrogateToUcs4(c, text.at(++i))));
        else if (c.isSurrogate())
            result += c;
        else
            append(result, map(c.unicode()));
    }
}

QString mapped(QStringView text, char32_t (*map)(char32_t) noexcept)
{
    QString result;
    result.reserve(text.size());
    appendMapped(result, text, map);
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
    for (const Token& token : tokens) {
        if (changesCase(token))
            appendMapped(output, token.in(sql), &QChar::toLower);
        else
            output += token.in(sql);
    }
    return keepsValues(sql, tokens, output) ? output : sql.toString();
}

} // namespace Tasquel
