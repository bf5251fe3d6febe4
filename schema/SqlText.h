#pragma once

#include <QString>
#include <QStringView>

namespace Tasquel {

// Small pieces of SQL text shared by the structure methods.
class SqlText {
public:
    // A name between backquotes, with any backquote inside doubled, so that a
    // name taken from a caller cannot end the quoting and add SQL of its own.
    static QString quotedIdentifier(const QString& name);

    // `sql` upper-cased outside its literals (in apostrophes or double
    // quotes) and comments, whose contents keep their case; code and
    // backquoted names are upper-cased, one character for one.
    static QString upperOutsideLiterals(const QString& sql);

    // Halves each run of spaces `passes` times, as one pass of replacing
    // "  " by " " each time, but only outside literals and backquoted names:
    // spaces there belong to a value or a name.
    static QString halveSpacesOutsideQuotes(QStringView sql, int passes);
};

} // namespace Tasquel
