/*
 * Checks how SqlLexer cuts SQL text into code, literal, backquoted-name and comment tokens, and
 * what SqlText and SqlLexer build on that cut. Token lists are compared through described, which
 * turns each token into a short kind tag and the exact text it spans. A case therefore lists the
 * pieces the lexer must cut out and how each must be classed. Further tests cover the Plain
 * backslash mode, upper-casing that leaves literals and comments alone, reading a backquoted name,
 * and holdsSecondStatement.
 */
#include "tasquel/SqlLexer.h"
#include "schema/SqlText.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace Tasquel {

namespace {

// Each token as kind, flags and text: "c" code, "l" literal, "i" backquoted
// name, "m" comment, "x" executable comment; "+" marks one left open.
QStringList described(const QString& text, SqlLexer::Backslash backslash = SqlLexer::Backslash::Escapes)
{
    QStringList result;
    for (const SqlLexer::Token& token : SqlLexer::tokens(text, backslash)) {
        // The array is indexed by the enum's value, so its order has to follow the order of
        // SqlLexer's token kinds.
        static const char* const kinds[] = {"c", "l", "i", "m"};
        // An executable comment gets "x" whatever its kind, so a case can tell it from a plain
        // comment.
        QString kind = token.executable ? QStringLiteral("x") : QString::fromLatin1(kinds[int(token.kind)]);
        if (token.unterminated)
            kind += u'+';
        // token.in gives the token's own slice of text, so "a='It''s' b" yields c:a=, l:'It''s'
        // and c: b.
        result.append(kind + u':' + token.in(text).toString());
    }
    return result;
}

// label only names the case in the trace; tokens is the expected output of described.
struct LexerCase {
    const char* label;
    QString text;
    QStringList tokens;
};

TEST(SqlLexer, TellsLiteralsNamesAndCommentsFromCodeAsTheServerDoes)
{
    const QList<LexerCase> cases = {
        {"code only", u"select 1"_qs, {u"c:select 1"_qs}},
        {"empty text", u""_qs, {}},
        {"doubled apostrophe", u"a='It''s' b"_qs, {u"c:a="_qs, u"l:'It''s'"_qs, u"c: b"_qs}},
        {"backslash-escaped apostrophe", u"'O\\'NEIL AND CO' x"_qs, {u"l:'O\\'NEIL AND CO'"_qs, u"c: x"_qs}},
        {"double quotes with an escape and an apostrophe", u"\"a\\\"b'c\" x"_qs, {u"l:\"a\\\"b'c\""_qs, u"c: x"_qs}},
        {"doubled double quote", u"\"a\"\"b\"x"_qs, {u"l:\"a\"\"b\""_qs, u"c:x"_qs}},
        {"escaped backslash before the closing quote", u"'a\\\\' b '"_qs, {u"l:'a\\\\'"_qs, u"c: b "_qs, u"l+:'"_qs}},
        {"empty literal before a double-quoted one", u"'' \"It's\""_qs, {u"l:''"_qs, u"c: "_qs, u"l:\"It's\""_qs}},
        {"backslash at the very end", u"'abc\\"_qs, {u"l+:'abc\\"_qs}},
        {"apostrophe and doubled backquote in a name", u"`it's``x` y"_qs, {u"i:`it's``x`"_qs, u"c: y"_qs}},
        {"no escapes in names", u"`a\\` 'b'"_qs, {u"i:`a\\`"_qs, u"c: "_qs, u"l:'b'"_qs}},
        {"name left open", u"x `a b"_qs, {u"c:x "_qs, u"i+:`a b"_qs}},
        {"apostrophe in a dash comment", u"-- customer's code\nDEFAULT 'XYZ'"_qs,
         {u"m:-- customer's code\n"_qs, u"c:DEFAULT "_qs, u"l:'XYZ'"_qs}},
        {"dashes without a blank are code", u"a--x 'b'"_qs, {u"c:a--x "_qs, u"l:'b'"_qs}},
        {"dashes before a tab", u"--\t'a'\nb"_qs, {u"m:--\t'a'\n"_qs, u"c:b"_qs}},
        {"dashes at the end", u"a --"_qs, {u"c:a "_qs, u"m:--"_qs}},
        {"dashes before a non-ASCII blank are code", u"--\u00A0'a'"_qs, {u"c:--\u00A0"_qs, u"l:'a'"_qs}},
        {"apostrophe in a hash comment", u"# it's\r\nx"_qs, {u"m:# it's\r\n"_qs, u"c:x"_qs}},
        {"block comment", u"/* it's */ x"_qs, {u"m:/* it's */"_qs, u"c: x"_qs}},
        {"block comment left open", u"a/*b"_qs, {u"c:a"_qs, u"m+:/*b"_qs}},
        {"closing mark in code", u"a */ b"_qs, {u"c:a */ b"_qs}},
        {"executable comment holding a closing mark in a literal", u"/*! 'a*/b' */ x"_qs,
         {u"x:/*! 'a*/b' */"_qs, u"c: x"_qs}},
        {"versioned executable comment", u"/*M!100000 X */Y"_qs, {u"x:/*M!100000 X */"_qs, u"c:Y"_qs}},
        {"line comment inside an executable comment", u"/*! a -- */\n */b"_qs, {u"x:/*! a -- */\n */"_qs, u"c:b"_qs}},
        {"plain comment inside an executable comment", u"/*! /* ; */ a */b"_qs, {u"x:/*! /* ; */ a */"_qs, u"c:b"_qs}},
        {"executable comment left open", u"/*! 'x */"_qs, {u"x+:/*! 'x */"_qs}},
        {"non-ASCII text", u"é'Ñ' `ü`"_qs, {u"c:é"_qs, u"l:'Ñ'"_qs, u"c: "_qs, u"i:`ü`"_qs}},
    };
    for (const LexerCase& c : cases) {
        // SCOPED_TRACE makes a failed expectation name the case that broke.
        SCOPED_TRACE(c.label);
        EXPECT_EQ(described(c.text), c.tokens);
    }
}

TEST(SqlLexer, ReadsBackslashesAsPlainCharactersWhenAskedTo)
{
    // In Plain mode the second apostrophe closes the literal, so b becomes code and the last
    // apostrophe opens a literal that never closes.
    EXPECT_EQ(described(u"'a\\'b'"_qs, SqlLexer::Backslash::Plain), (QStringList{u"l:'a\\'"_qs, u"c:b"_qs, u"l+:'"_qs}));
    // The backslash does not escape the closing double quote here, so " x" after it is code.
    EXPECT_EQ(described(u"\"C:\\\" x"_qs, SqlLexer::Backslash::Plain), (QStringList{u"l:\"C:\\\""_qs, u"c: x"_qs}));
}

// The table copy upper-cases its statements this way.
TEST(SqlLexer, MapsCodeAndNamesOnlyAndReadsNames)
{
    // Code and backquoted names become upper case, while the literal 'x' and both comments keep
    // their case.
    EXPECT_EQ(SqlText::upperOutsideLiterals(u"create table `it's` (a char(1) default 'x') -- c's\nengine=myisam # y's"_qs),
              u"CREATE TABLE `IT'S` (A CHAR(1) DEFAULT 'x') -- c's\nENGINE=MYISAM # y's"_qs);
    // The mapping goes character by character: ß in code stays ß rather than growing to SS, and
    // the literal is left as it is.
    EXPECT_EQ(SqlText::upperOutsideLiterals(u"stra\u00DFe 'stra\u00DFe'"_qs), u"STRA\u00DFE 'stra\u00DFe'"_qs);
    // The backquotes are stripped and a doubled backquote inside the name becomes one.
    EXPECT_EQ(SqlLexer::identifierName(u"`a``b`"_qs), u"a`b"_qs);
    EXPECT_EQ(SqlLexer::identifierName(u"`first name`"_qs), u"first name"_qs);
}

// second is the expected answer of holdsSecondStatement for text.
struct StatementsCase {
    const char* text;
    bool second;
};

// A trailing semicolon, blanks and comments after the only statement are not a second one.
// Anything else after a semicolon is, and so is a semicolon inside an executable comment.
TEST(SqlLexer, FindsASecondStatementWhereverTheServerWouldRunIt)
{
    const StatementsCase cases[] = {
        {"CREATE TABLE t (id int); DROP TABLE victim;", true},
        {"create table t (id int)", false},
        {"create table t (id int);  ;;\r\n -- done\n /* x; */ # y;", false},
        {"select ';drop table v' from t", false},
        {"select `a;b` from t -- ; drop table v", false},
        {"select 1; 'x'", true},
        {"select 1; `x`", true},
        {"select 1 /*! ; drop table v */", true},
        {"select 1; /*!50000 drop table v */", true},
        // Without backslash escapes the literal ends at "\'".
        {"select 'a\\'; drop table v; -- '", true},
        {"select 'a\\\\'; drop table v", true},
        // A server that skips the comment for its version ends it at the
        // first "*/".
        {"select 1 /*!99999 '*/ ; drop table v; -- ' */", true},
        {"select 1;\xC2\xA0", true},
    };
    for (const StatementsCase& c : cases) {
        SCOPED_TRACE(c.text);
        // A case must be true if any reading named in the comments above finds a second statement:
        // with or without backslash escapes, or with a versioned comment skipped. fromUtf8 decodes
        // the byte escapes of the last case, so the text after its semicolon is one non-ASCII
        // character.
        EXPECT_EQ(SqlLexer::holdsSecondStatement(QString::fromUtf8(c.text)), c.second);
    }
}

} // namespace

} // namespace Tasquel
