#pragma once

#include "tasquel/TasquelExport.h"

#include <QList>
#include <QString>
#include <QStringView>
#include <functional>

namespace Tasquel {

// Cuts MySQL statement text into the stretches that must be told apart
// before anything is changed in it:
//   - literals in apostrophes or double quotes, with doubled quotes and
//     backslash escapes inside (the server's default SQL mode);
//   - identifiers in backquotes, with doubled backquotes inside;
//   - comments: "-- " (two dashes and an ASCII blank or control character)
//     and "#" to the end of the line, "/* ... */";
//   - executable comments "/*! ... */" and "/*M! ... */", whose content the
//     server reads as code: a literal, name or comment inside them is passed
//     over whole, so a "*/" inside it does not end them;
//   - code: everything else.
// The tokens cover the text end to end without gaps, and a quote, backquote
// or comment left open runs to the end of the text. Lexing is linear in the
// length of the text.
class TASQUEL_EXPORT SqlLexer {
public:
    // What a stretch of text is.
    enum class Kind { Code, Literal, Identifier, Comment };

    // How a backslash inside a literal is read: as an escape (the server's
    // default) or as a plain character (the server's NO_BACKSLASH_ESCAPES
    // mode).
    enum class Backslash { Escapes, Plain };

    // One stretch of the text, by position.
    struct Token {
        // What the stretch is.
        Kind kind = Kind::Code;
        // Where it begins in the text.
        qsizetype start = 0;
        // How many characters it holds.
        qsizetype length = 0;
        // A literal, identifier or comment whose closing mark is missing.
        bool unterminated = false;
        // A "/*! ... */" or "/*M! ... */" comment, which the server runs.
        bool executable = false;

        // Where the next stretch begins.
        qsizetype end() const { return start + length; }
        // The stretch's characters in `text`.
        QStringView in(QStringView text) const { return text.mid(start, length); }
    };

    // The stretches of `text`, backslashes in literals read as escapes.
    static QList<Token> tokens(QStringView text);
    // The stretches of `text`, backslashes in literals read as `backslash` says.
    static QList<Token> tokens(QStringView text, Backslash backslash);

    // Calls `visit` with each stretch of `text` in turn, backslashes in
    // literals read as `backslash` says; for long texts read once, where a
    // list of all their stretches would only be built to be walked.
    static void forEachToken(QStringView text, Backslash backslash, const std::function<void(const Token&)>& visit);

    // `text` with `code` applied to each stretch of code and each backquoted
    // identifier (marks included); literals and comments are kept as they
    // are.
    static QString mapOutsideLiterals(QStringView text, const std::function<QString(QStringView)>& code);

    // The text of a backquoted identifier without its backquotes, doubled
    // backquotes made single.
    static QString identifierName(QStringView quoted);

    // Whether `text` may hold a second statement: after a ";" that stands
    // in code, anything but ASCII blanks, semicolons and plain comments; or a
    // ";" inside an executable comment, whose content the server reads as
    // code. The text is read both with and without backslash escapes, since
    // the server's mode decides which reading it takes.
    static bool holdsSecondStatement(QStringView text);

    // Where each statement of `text` begins: the first character outside
    // comments and blanks at the start of the text and after each ";" that
    // stands in code.
    static QList<qsizetype> statementStarts(QStringView text);
};

} // namespace Tasquel
