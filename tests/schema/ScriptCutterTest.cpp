#include "ProtocolFixture.h"

#include "schema/ByRef.h"
#include "tasquel/ScriptCutter.h"
#include "tasquel/nkMySQL.h"

#include <optional>

namespace Tasquel {

void PrintTo(const SkippedCreate& skipped, std::ostream* stream)
{
    *stream << "line " << skipped.line << " reason " << int(skipped.reason);
}

namespace {

// ScriptCutter stands in for the cutting that ActualizarEstructura always did
// with GetToken, so the old cutting is the measure: it rewrites what is left
// of the text at every cut, halving its runs of spaces each time. The one
// departure: spaces inside literals and backquoted names are kept, so the
// scripts measured against GetToken have no runs of spaces there.
class ScriptCutterTest : public ProtocolFixture {
protected:
    QStringList cutWithGetToken(QString text)
    {
        QString separator = u";\r\n"_qs;
        QString lineBreak = u"\r\n"_qs;
        QStringList statements;
        QString chunk = nk.GetToken(text, separator, byRef(false));
        while (!chunk.isEmpty()) {
            nk.GetToken(chunk, lineBreak, byRef(false));
            while (chunk.left(6).toUpper() != u"CREATE"_qs && !chunk.isEmpty())
                nk.GetToken(chunk, lineBreak, byRef(false));
            statements.append(nk.GetToken(chunk, separator, byRef(false)));
            chunk = nk.GetToken(text, separator, byRef(false));
        }
        return statements;
    }

    static QStringList cutWithCutter(const QString& text)
    {
        ScriptCutter cutter(text);
        QStringList statements;
        while (const std::optional<QString> statement = cutter.next())
            statements.append(*statement);
        return statements;
    }

    static QString crlf(QString text) { return text.replace(u'\n', u"\r\n"_qs); }

    nkMySQL nk;
};

struct Script {
    const char* name;
    QString text;
    // What the statements are, where the case is about which ones run;
    // cases about spacing are judged against the GetToken cutting alone.
    std::optional<QStringList> statements;
};

TEST_F(ScriptCutterTest, CutsScriptsExactlyAsRepeatedGetTokenDoes)
{
    const QString a = u"CREATE TABLE a (x INT)"_qs;
    const QString b = u"CREATE TABLE b (y INT)"_qs;
    const QList<Script> scripts = {
        {"comment first, blank line between", crlf(u"-- v\n%1;\n\n%2;\n"_qs.arg(a, b)), QStringList{a, b}},
        {"no blank line: the second loses its CREATE line", crlf(u"-- v\n%1;\n%2;\n"_qs.arg(a, b)),
         QStringList{a, QString()}},
        {"statement on the very first line", crlf(u"%1;\n\n%2;\n"_qs.arg(a, b)), QStringList{QString(), b}},
        {"INSERT chunk between", crlf(u"-- v\n%1;\n\nINSERT INTO a VALUES (1);\n\n%2;\n"_qs.arg(a, b)),
         QStringList{a, QString(), b}},
        {"comment-only chunk", crlf(u"-- v\n-- nothing here;\n\n-- w\n%1;\n"_qs.arg(b)), QStringList{QString(), b}},
        {"two separators in a row end the run", crlf(u"-- v\n%1;\n;\n\n%2;\n"_qs.arg(a, b)), QStringList{a}},
        {"separator at the very start", crlf(u";\n-- v\n%1;\n"_qs.arg(a)), QStringList{}},
        {"last statement without final line break", crlf(u"-- v\n%1;\n\n%2;"_qs.arg(a, b)),
         QStringList{a, b + u';'}},
        {"no separator at all", crlf(u"-- v\n%1"_qs.arg(a)), QStringList{a}},
        {"empty text", QString(), QStringList{}},
        {"lower-case create counts", crlf(u"-- v\ncreate table a (x int);\n"_qs),
         QStringList{u"create table a (x int)"_qs}},
        {"spaces before CREATE are no beginning", crlf(u"-- v\n  %1;\n\n%2;\n"_qs.arg(a, b)),
         QStringList{QString(), b}},
        {"statement over several lines", crlf(u"-- v\nCREATE TABLE a (\n  x INT,\n  y INT\n);\n"_qs),
         QStringList{u"CREATE TABLE a (\r\n x INT,\r\n y INT\r\n)"_qs}},
        {"';' inside a line and before spaces does not cut",
         crlf(u"-- v\nCREATE TABLE a (x CHAR(1) DEFAULT ';');  \n\n%1;\n"_qs.arg(b)),
         QStringList{u"CREATE TABLE a (x CHAR(1) DEFAULT ';'); \r\n\r\n"_qs + b}},
        {"runs of 2, 3, 4, 5 and 8 spaces",
         crlf(u"-- v\nCREATE TABLE a  (x   INT    DEFAULT '5 5',     w INT,\n y        INT);\n\n-- w\n"
              "CREATE TABLE b (z VARCHAR(9)  DEFAULT 'a b'        );\n"_qs),
         std::nullopt},
        {"long runs show how often each statement was halved",
         crlf(u"-- v\nCREATE TABLE a (x INT,                                        y INT);\n"
              "\n-- w\n-- w\nCREATE TABLE b (x INT,                                        y INT);\n"
              "\nINSERT INTO a VALUES ('                ');\n"
              "\nCREATE TABLE c (x CHAR(40)                DEFAULT '[ ]',                y INT);\n"_qs),
         std::nullopt},
        {"spaces in the dropped lines", crlf(u"-- v        v\n--     w\nCREATE TABLE a (x        INT);\n"_qs),
         std::nullopt},
        {"line feeds alone are no line breaks", u"-- v\nCREATE TABLE a (x INT);\n\nCREATE TABLE b (y INT);\n"_qs,
         QStringList{QString()}},
    };
    for (const Script& script : scripts) {
        SCOPED_TRACE(script.name);
        const QStringList reference = cutWithGetToken(script.text);
        if (script.statements) {
            EXPECT_EQ(reference, *script.statements) << "the GetToken cutting itself is not what the case says";
        }
        EXPECT_EQ(cutWithCutter(script.text), reference);
    }
    EXPECT_TRUE(presenter->reports.isEmpty());
}

// The library skips what the cutting drops without a word; the cutter notes
// each CREATE statement in it, so that a caller can say which are not run.
TEST_F(ScriptCutterTest, NotesEachCreateItDropsWithItsLineAndWhereEachStatementBegins)
{
    using R = SkippedCreate::Reason;
    struct Case {
        const char* name;
        QString text;
        QList<SkippedCreate> skipped;
        // The line of each statement that is not empty.
        QList<int> statementLines;
    };
    const Case cases[] = {
        {"on the file's first line", u"CREATE TABLE a (x INT);\n\n-- c\nCREATE TABLE b (y INT);\n"_qs,
         {{1, R::FirstLine}}, {4}},
        {"right after the line that ends the previous statement",
         u"-- v\nCREATE TABLE a (x INT);\nCREATE TABLE b (\n  y INT\n);\n\nCREATE TABLE c (z INT);\n"_qs,
         {{3, R::FirstLine}}, {2, 7}},
        {"indented, and after another statement on its line",
         u"-- v\n  CREATE TABLE a (x INT);\n\n-- w\nSET @x = 1; create table b (y INT);\n"
         "\n-- z\nCREATE TABLE c (z INT);\n"_qs,
         {{2, R::NotAtLineStart}, {5, R::NotAtLineStart}}, {8}},
        {"after an empty piece, which ends the reading",
         u"-- v\nCREATE TABLE a (x INT);\n;\n\nCREATE TABLE b (y INT);\n-- x\nCREATE TABLE c (z INT);\n"_qs,
         {{5, R::AfterEnd}, {7, R::AfterEnd}}, {2}},
        {"commented out, quoted, or not a statement's first word",
         u"-- CREATE TABLE old (x INT);\n\n/* CREATE TABLE older (x INT); */\n"
         "INSERT INTO t VALUES ('CREATE TABLE x'); GRANT CREATE ON d.* TO u;\n\n# c\nCREATE TABLE a (x INT);\n"_qs,
         {}, {7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptCutter cutter(crlf(c.text));
        QList<int> lines;
        while (const std::optional<QString> statement = cutter.next()) {
            if (!statement->isEmpty())
                lines.append(cutter.statementLine());
        }
        EXPECT_EQ(cutter.skippedCreates(), c.skipped);
        EXPECT_EQ(lines, c.statementLines);
    }
}

// Runs of spaces in literals and backquoted names are values and names of
// their own: they reach the statement as written, while the runs around them
// shrink as ever (here three halvings: one cut, one dropped line, one more).
TEST_F(ScriptCutterTest, SpacesInsideLiteralsAndBackquotedNamesAreKept)
{
    const QString script = crlf(u"-- v\nCREATE TABLE `a  b` (`c    d`   VARCHAR(9) DEFAULT 'a    b',"
                                "        y CHAR(3) DEFAULT \"  \");\n"_qs);
    EXPECT_EQ(cutWithCutter(script), QStringList{u"CREATE TABLE `a  b` (`c    d` VARCHAR(9) DEFAULT 'a    b',"
                                                 " y CHAR(3) DEFAULT \"  \")"_qs});
}

TEST(ScriptCutterLineBreaks, WithCrLfEndsEveryLineWithCrLfAndKeepsEverythingElse)
{
    const struct {
        QString text;
        QString expected;
    } cases[] = {
        {QString(), QString()},
        {u"a"_qs, u"a"_qs},
        {u"a\nb\n"_qs, u"a\r\nb\r\n"_qs},
        {u"a\r\nb"_qs, u"a\r\nb"_qs},
        {u"\n\n\r\n\n"_qs, u"\r\n\r\n\r\n\r\n"_qs},
        {u"a\rb\r"_qs, u"a\rb\r"_qs},
        {u"a\r\r\nb\n\r"_qs, u"a\r\r\nb\r\n\r"_qs},
        {u"\u00D1\n\U0001D538\r\n"_qs, u"\u00D1\r\n\U0001D538\r\n"_qs},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString(c.text).replace(u'\r', u"<CR>"_qs).replace(u'\n', u"<LF>"_qs).toStdString());
        EXPECT_EQ(ScriptCutter::withCrLf(c.text), c.expected);
    }
}

// A script of many statements, made CR LF and cut as the update does. The
// statements are halved three times or more, so each run of spaces outside
// literals and names comes out as one space; the expected statements are
// written that way by hand.
TEST_F(ScriptCutterTest, CutsAScriptOfTwentyThousandStatements)
{
    const int tables = 20000;
    QString script = u"-- many tables\n"_qs;
    QStringList expected;
    for (int i = 0; i < tables; ++i) {
        script += u"\n-- table %1; its comment\nCREATE TABLE t%1 (\n  a    INT DEFAULT '  x  ;',\n"
                  "  `b  c`  CHAR(9) # Keep  It\n);\n"_qs.arg(i);
        expected.append(u"CREATE TABLE t%1 (\r\n a INT DEFAULT '  x  ;',\r\n `b  c` CHAR(9) # Keep It\r\n)"_qs.arg(i));
    }
    ScriptCutter cutter(ScriptCutter::withCrLf(script));
    EXPECT_EQ(cutter.pieceCount(), tables);
    QStringList statements;
    while (const std::optional<QString> statement = cutter.next())
        statements.append(*statement);
    EXPECT_EQ(statements, expected);
    EXPECT_EQ(cutter.statementLine(), 4 + 6 * (tables - 1));
    EXPECT_TRUE(cutter.skippedCreates().isEmpty());
}

// Every script of up to four lines drawn from lines that stress the cutting:
// separators in and at the ends of lines, lines that do and do not begin a
// statement, and runs of spaces of different lengths.
TEST_F(ScriptCutterTest, AgreesWithGetTokenOnEveryShortScript)
{
    const QStringList lines = {
        u"-- c"_qs,
        QString(),
        u"CREATE TABLE t (a  INT);"_qs,
        u"create table u (b    int,"_qs,
        u"  c        INT  DEFAULT 'x ; y');"_qs,
        u"INSERT INTO t VALUES (1);"_qs,
        u";"_qs,
        u"  CREATE TABLE v (d INT);  "_qs,
        u"CREATE x;y"_qs,
    };
    int compared = 0;
    int disagreements = 0;
    for (int length = 1; length <= 4; ++length) {
        QList<int> pick(length, 0);
        for (;;) {
            QStringList chosen;
            for (int i : std::as_const(pick))
                chosen.append(lines.at(i));
            const QString body = chosen.join(u"\r\n"_qs);
            for (const QString& text : {body, body + u"\r\n"_qs}) {
                ++compared;
                const QStringList reference = cutWithGetToken(text);
                const QStringList cut = cutWithCutter(text);
                if (cut != reference && ++disagreements <= 5) {
                    ADD_FAILURE() << "script: " << QString(text).replace(u"\r\n"_qs, u"<CRLF>"_qs).toStdString()
                                  << "\n  GetToken: " << reference.join(u" | "_qs).toStdString()
                                  << "\n  cutter:   " << cut.join(u" | "_qs).toStdString();
                }
            }
            int position = length - 1;
            while (position >= 0 && ++pick[position] == lines.size())
                pick[position--] = 0;
            if (position < 0)
                break;
        }
    }
    EXPECT_EQ(disagreements, 0) << "of " << compared << " scripts";
}

} // namespace

} // namespace Tasquel
