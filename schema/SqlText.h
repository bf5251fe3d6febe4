#pragma once

#include <QString>

// Small pieces of SQL text shared by the structure methods.
class SqlText {
public:
    // A name between backquotes, with any backquote inside doubled, so that a
    // name taken from a caller cannot end the quoting and add SQL of its own.
    static QString quotedIdentifier(const QString& name);

    // `sql` upper-cased except inside its apostrophe and double-quote
    // literals, whose contents are values and keep their case.
    static QString upperOutsideLiterals(const QString& sql);

    // Whether a default reported by the server is an expression rather than
    // a value: a function call such as current_timestamp(3), curdate() or
    // uuid() (current_timestamp also without parentheses), or a bit literal
    // such as b'1'. It must be written as it stands: quoted, the server
    // refuses it or stores the text.
    static bool isExpressionDefault(const QString& defaultValue);
};
