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

    // Whether a default reported by the server is the current-timestamp
    // function (with or without a precision), which must be written as a
    // function and not as a text.
    static bool isCurrentTimestamp(const QString& defaultValue);
};
