#pragma once

#include "tasquel/SqlLexer.h"

#include <QList>
#include <QString>

namespace Tasquel::Cli {

// Reads the words of a SQL statement from its start, passing over blanks and
// plain comments ("-- ...", "# ..." and "/* ... */"). An executable comment
// ("/*! ... */") is not passed over: the server runs its content, so it ends
// the words that can be read. Enough to tell what kind of statement it is and
// which table it names; not a parser.
class SqlWords {
public:
    explicit SqlWords(const QString& statement);

    // The next keyword, upper-cased; empty when the next thing is not one.
    QString keyword();
    // Reads the next keyword when it is `word` (given upper-cased).
    bool skip(const QString& word);
    // The next table name without its backquotes or database: "ventas.x",
    // "`ventas`.`x`" and "`x`" are all "x". Case is kept. Empty when the
    // name is missing or its backquotes are left open.
    QString tableName();
    // Whether only blanks, plain comments and semicolons are left.
    bool atEnd();

private:
    void skipBlanks();
    // The literal, name or comment that starts at the reading position, if
    // any.
    const SqlLexer::Token* tokenHere() const;
    QString namePart();

    QString text_;
    QList<SqlLexer::Token> tokens_;
    qsizetype at_ = 0;
};

} // namespace Tasquel::Cli
