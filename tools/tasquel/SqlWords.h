#pragma once

#include <QString>

// Reads the words of a SQL statement from its start, passing over blanks and
// comments ("-- ...", "# ..." and "/* ... */"). Enough to tell what kind of
// statement it is and which table it names; not a parser.
class SqlWords {
public:
    explicit SqlWords(const QString& statement);

    // The next keyword, upper-cased; empty when the next thing is not one.
    QString keyword();
    // Reads the next keyword when it is `word` (given upper-cased).
    bool skip(const QString& word);
    // The next table name without its backquotes or database: "ventas.x",
    // "`ventas`.`x`" and "`x`" are all "x". Case is kept.
    QString tableName();
    // Whether only blanks, comments and semicolons are left.
    bool atEnd();

private:
    void skipBlanks();
    bool skipComment();
    QString namePart();

    QString text_;
    qsizetype at_ = 0;
};
