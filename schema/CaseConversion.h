#pragma once

#include <QString>
#include <QStringView>

namespace Tasquel {

// Lower-cases statement text outside its literals and comments, all or
// nothing. Code and backquoted names are lower-cased; literals and comments
// (executable ones too, which may hold literals) keep every character.
//
// The text comes back unchanged whenever a value might not: when a literal,
// name or comment is left open; when the text reads differently with and
// without backslash escapes (the server's SQL mode decides which reading it
// takes, so "'O\'NEIL'" is left alone); when an executable comment holds a
// "*/" before its end (a server that skips the comment for its version ends
// it there); and when the converted text, lexed again, differs from the input
// in its stretches or in any character of a literal or comment.
class CaseConversion {
public:
    static QString lowerOutsideLiterals(QStringView sql);

    // Each character's simple case mapping, so that the length stays; a lone
    // surrogate is kept as it is (a whole-string mapping would make it
    // U+FFFD).
    static QString lower(QStringView text);
    static QString upper(QStringView text);

    // Whether `text` upper-cased the way QString::toUpper does it (whole
    // mappings: ß becomes SS) is `upper`, without building that copy for
    // text that is ASCII, as names nearly always are.
    static bool upperCaseIs(QStringView text, const QString& upper);
};

} // namespace Tasquel
