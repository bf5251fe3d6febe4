#include "tasquel/SqlLexer.h"

#include <optional>

namespace Tasquel {

namespace {

// The server's test for a blank: ASCII only, whatever the character set.
bool isAsciiBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f';
}

// "--" starts a comment only when an ASCII blank or control character (or
// the end of the text) follows; "--\u00A0" and "--x" are code.
bool isCommentBlank(QChar c)
{
    return c.unicode() <= 0x20 || c.unicode() == 0x7F;
}

// Only these characters can open a literal, a name or a comment; any other
// one is code without a further look.
bool mayOpen(QChar c)
{
    switch (c.unicode()) {
    case u'\'':
    case u'"':
    case u'`':
    case u'#':
    case u'-':
    case u'/':
        return true;
    default:
        return false;
    }
}

class Scanner {
public:
    Scanner(QStringView text, SqlLexer::Backslash backslash)
        : text_(text), escapes_(backslash == SqlLexer::Backslash::Escapes)
    {
    }

    // The next stretch of the text; false at its end.
    bool next(SqlLexer::Token& token)
    {
        if (pending_) {
            token = *pending_;
            pending_.reset();
            return true;
        }
        if (at_ >= text_.size())
            return false;
        const qsizetype codeStart = at_;
        const std::optional<SqlLexer::Token> found = passCode();
        if (!found) {
            token = {SqlLexer::Kind::Code, codeStart, text_.size() - codeStart};
        } else if (found->start == codeStart) {
            token = *found;
        } else {
            // The code before it comes first.
            pending_ = found;
            token = {SqlLexer::Kind::Code, codeStart, found->start - codeStart};
        }
        return true;
    }

private:
    QChar at(qsizetype i) const { return i < text_.size() ? text_.at(i) : QChar(); }
    bool blockCommentStarts() const { return text_.at(at_) == u'/' && at(at_ + 1) == u'*'; }

    // Moves past code and the stretch that ends it, which it gives; nothing
    // when the code runs to the end of the text.
    std::optional<SqlLexer::Token> passCode()
    {
        while (skipPlainCode()) {
            const qsizetype start = at_;
            SqlLexer::Token found;
            if (special(found)) {
                found.start = start;
                found.length = at_ - start;
                return found;
            }
            ++at_;
        }
        return std::nullopt;
    }

    // Moves to the next character that may open a stretch other than code;
    // false at the end of the text. Most characters are passed here.
    bool skipPlainCode()
    {
        const qsizetype size = text_.size();
        qsizetype at = at_;
        while (at < size && !mayOpen(text_[at]))
            ++at;
        at_ = at;
        return at < size;
    }

    // Reads the token that starts at at_, if it is anything but code.
    bool special(SqlLexer::Token& token)
    {
        if (!blockCommentStarts())
            return literalNameOrLineComment(token);
        token.kind = SqlLexer::Kind::Comment;
        token.executable = at(at_ + 2) == u'!' || (at(at_ + 2) == u'M' && at(at_ + 3) == u'!');
        at_ += 2;
        token.unterminated = !(token.executable ? executableCommentRest() : plainCommentRest());
        return true;
    }

    bool literalNameOrLineComment(SqlLexer::Token& token)
    {
        const QChar c = text_.at(at_);
        if (c == u'\'' || c == u'"') {
            token.kind = SqlLexer::Kind::Literal;
            token.unterminated = !quoted(c, escapes_);
            return true;
        }
        if (c == u'`') {
            token.kind = SqlLexer::Kind::Identifier;
            token.unterminated = !quoted(c, false);
            return true;
        }
        if (c == u'#' || (c == u'-' && at(at_ + 1) == u'-' && (at_ + 2 >= text_.size() || isCommentBlank(at(at_ + 2))))) {
            token.kind = SqlLexer::Kind::Comment;
            const qsizetype end = text_.indexOf(u'\n', at_);
            at_ = end < 0 ? text_.size() : end + 1;
            return true;
        }
        return false;
    }

    // Moves past the "*/" that ends a plain comment; false when there is none.
    bool plainCommentRest()
    {
        const qsizetype end = text_.indexOf(u"*/", at_);
        at_ = end < 0 ? text_.size() : end + 2;
        return end >= 0;
    }

    // Moves past the "*/" that ends an executable comment, read as code:
    // literals, names and comments inside are passed over whole. A comment
    // inside is read as a plain one, so comments nest one level at most.
    bool executableCommentRest()
    {
        while (at_ < text_.size()) {
            if (text_.at(at_) == u'*' && at(at_ + 1) == u'/') {
                at_ += 2;
                return true;
            }
            SqlLexer::Token inner;
            if (blockCommentStarts()) {
                at_ += 2;
                plainCommentRest();
            } else if (!literalNameOrLineComment(inner)) {
                ++at_;
            }
        }
        return false;
    }

    // Moves past a quoted stretch opened by `quote` at at_; false when it is
    // left open.
    bool quoted(QChar quote, bool escapes)
    {
        ++at_;
        while (at_ < text_.size()) {
            const QChar c = text_.at(at_);
            if (escapes && c == u'\\') {
                at_ += 2;
                continue;
            }
            ++at_;
            if (c == quote) {
                if (at(at_) != quote)
                    return true;
                ++at_;
            }
        }
        at_ = text_.size();
        return false;
    }

    QStringView text_;
    bool escapes_;
    qsizetype at_ = 0;
    // A stretch read while looking for the end of the code before it.
    std::optional<SqlLexer::Token> pending_;
};

bool holdsSecondStatement(QStringView text, SqlLexer::Backslash backslash)
{
    bool ended = false;
    for (const SqlLexer::Token& token : SqlLexer::tokens(text, backslash)) {
        const QStringView piece = token.in(text);
        if (token.kind == SqlLexer::Kind::Comment && token.executable && piece.contains(u';'))
            return true;
        if (token.kind == SqlLexer::Kind::Comment && !token.executable)
            continue;
        if (token.kind != SqlLexer::Kind::Code) {
            if (ended)
                return true;
            continue;
        }
        for (const QChar c : piece) {
            if (c == u';')
                ended = true;
            else if (ended && !isAsciiBlank(c))
                return true;
        }
    }
    return false;
}

} // namespace

QList<SqlLexer::Token> SqlLexer::tokens(QStringView text)
{
    return tokens(text, Backslash::Escapes);
}

QList<SqlLexer::Token> SqlLexer::tokens(QStringView text, Backslash backslash)
{
    QList<Token> tokens;
    Scanner scanner(text, backslash);
    for (Token token; scanner.next(token);)
        tokens.append(token);
    return tokens;
}

void SqlLexer::forEachToken(QStringView text, Backslash backslash, const std::function<void(const Token&)>& visit)
{
    Scanner scanner(text, backslash);
    for (Token token; scanner.next(token);)
        visit(token);
}

QString SqlLexer::mapOutsideLiterals(QStringView text, const std::function<QString(QStringView)>& code)
{
    QString result;
    result.reserve(text.size());
    for (const Token& token : tokens(text)) {
        const bool changes = token.kind == Kind::Code || token.kind == Kind::Identifier;
        result += changes ? code(token.in(text)) : token.in(text).toString();
    }
    return result;
}

QString SqlLexer::identifierName(QStringView quoted)
{
    QStringView inner = quoted;
    if (inner.startsWith(u'`'))
        inner = inner.mid(1);
    if (inner.endsWith(u'`'))
        inner.chop(1);
    return inner.toString().replace(QStringLiteral("``"), QStringLiteral("`"));
}

bool SqlLexer::holdsSecondStatement(QStringView text)
{
    return Tasquel::holdsSecondStatement(text, Backslash::Escapes) || Tasquel::holdsSecondStatement(text, Backslash::Plain);
}

QList<qsizetype> SqlLexer::statementStarts(QStringView text)
{
    QList<qsizetype> starts;
    bool awaiting = true;
    for (const Token& token : tokens(text)) {
        if (token.kind == Kind::Comment)
            continue;
        if (token.kind != Kind::Code) {
            if (awaiting)
                starts.append(token.start);
            awaiting = false;
            continue;
        }
        for (qsizetype i = token.start; i < token.end(); ++i) {
            const QChar c = text.at(i);
            if (c == u';') {
                awaiting = true;
            } else if (awaiting && !isAsciiBlank(c)) {
                starts.append(i);
                awaiting = false;
            }
        }
    }
    return starts;
}

} // namespace Tasquel
