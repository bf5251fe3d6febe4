/*
 * Reads a statement through a cursor, at_, helped by the lexer's token list, which must be sorted
 * by start. tokenHere finds a literal, identifier or comment starting exactly at the cursor, and
 * skipBlanks passes whitespace and plain comments. keyword, tableName and atEnd read onward from
 * there in statement order. skip puts the cursor back when the word does not match.
 */
#include "SqlWords.h"

#include <algorithm>

namespace Tasquel::Cli {

SqlWords::SqlWords(const QString& statement) : text_(statement), tokens_(SqlLexer::tokens(statement))
{
}

const SqlLexer::Token* SqlWords::tokenHere() const
{
    // upper_bound finds the first token starting after at_; only the one before it can start at
    // at_. Code tokens count as none, so plain text is read character by character.
    const auto next = std::upper_bound(tokens_.begin(), tokens_.end(), at_,
                                       [](qsizetype at, const SqlLexer::Token& token) { return at < token.start; });
    if (next == tokens_.begin())
        return nullptr;
    const SqlLexer::Token& token = *std::prev(next);
    return token.start == at_ && token.kind != SqlLexer::Kind::Code ? &token : nullptr;
}

void SqlWords::skipBlanks()
{
    while (at_ < text_.size()) {
        const SqlLexer::Token* token = tokenHere();
        // An executable comment is a token that is not skipped, so reading stops there and keyword
        // returns empty.
        if (token && token->kind == SqlLexer::Kind::Comment && !token->executable)
            at_ = token->end();
        else if (!token && text_.at(at_).isSpace())
            ++at_;
        else
            return;
    }
}

QString SqlWords::keyword()
{
    skipBlanks();
    const qsizetype start = at_;
    // Letters and underscore only: "CREATE TABLE" gives "CREATE", while "2x" gives empty and
    // leaves the cursor where it was.
    while (at_ < text_.size() && (text_.at(at_).isLetter() || text_.at(at_) == u'_'))
        ++at_;
    return text_.mid(start, at_ - start).toUpper();
}

bool SqlWords::skip(const QString& word)
{
    const qsizetype start = at_;
    if (keyword() == word)
        return true;
    at_ = start;
    return false;
}

QString SqlWords::tableName()
{
    skipBlanks();
    QString name = namePart();
    // Each dot replaces the name with the next part, so "ventas.`x`" gives "x".
    while (at_ < text_.size() && text_.at(at_) == u'.') {
        ++at_;
        name = namePart();
    }
    return name;
}

QString SqlWords::namePart()
{
    if (const SqlLexer::Token* token = tokenHere()) {
        // A literal or an unclosed backquote gives an empty name and leaves the cursor on it.
        if (token->kind != SqlLexer::Kind::Identifier || token->unterminated)
            return {};
        at_ = token->end();
        return SqlLexer::identifierName(token->in(text_));
    }
    const qsizetype start = at_;
    while (at_ < text_.size() && (text_.at(at_).isLetterOrNumber() || text_.at(at_) == u'_' || text_.at(at_) == u'$'))
        ++at_;
    return text_.mid(start, at_ - start);
}

bool SqlWords::atEnd()
{
    skipBlanks();
    // Semicolons with blanks or comments between them still count as the end, as in "; --
    // done\n;".
    while (at_ < text_.size() && text_.at(at_) == u';') {
        ++at_;
        skipBlanks();
    }
    return at_ >= text_.size();
}

} // namespace Tasquel::Cli
