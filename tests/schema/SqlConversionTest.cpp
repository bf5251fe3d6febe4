/*
 * Checks nkMySQL::CONVERTIRSQL, which lower-cases a statement outside its literals and comments
 * and gives back, unchanged, any statement it cannot read with certainty. Literals in apostrophes
 * and in double quotes keep their case, comments keep theirs, and names in backquotes are lowered.
 * An unterminated literal, name or comment, or a backslash that could end a literal at a different
 * place, returns the whole input unchanged. Each case also checks that the argument passed in is
 * left unchanged.
 */
#include "ProtocolFixture.h"

#include "tasquel/nkMySQL.h"

namespace Tasquel {

namespace {

class SqlConversion : public ProtocolFixture {
protected:
    nkMySQL nk;
};

struct ConversionCase {
    const char* label;
    QString input;
    QString expected;
};

// Converts a copy of each input and checks both the result and that the copy is the same
// afterwards.
void expectConversions(nkMySQL& nk, const QList<ConversionCase>& cases)
{
    for (const ConversionCase& c : cases) {
        SCOPED_TRACE(c.label);
        QString argument = c.input;
        EXPECT_EQ(nk.CONVERTIRSQL(argument), c.expected);
        EXPECT_EQ(argument, c.input);
    }
}

// Besides quoting, these cases show that dollars have no special meaning, that blanks and line
// breaks stay where they are, and that a literal of 40000 characters comes through whole.
TEST_F(SqlConversion, LowerCasesOutsideLiteralsAndGivesBackWhatItCannotReadUnchanged)
{
    expectConversions(nk, {
        {"no literals", u"SHOW KEYS FROM Clientes"_qs, u"show keys from clientes"_qs},
        {"apostrophe literal", u"UPDATE Clientes SET Nombre = 'Ana María'"_qs,
         u"update clientes set nombre = 'Ana María'"_qs},
        {"several literals", u"SELECT * FROM T WHERE A='Xy' AND B='Zw' ORDER BY C"_qs,
         u"select * from t where a='Xy' and b='Zw' order by c"_qs},
        {"only double-quoted literals", u"UPDATE T SET A = \"Ana María\" WHERE B = \"X\""_qs,
         u"update t set a = \"Ana María\" where b = \"X\""_qs},
        {"empty literal at the end", u"UPDATE T SET A = ''"_qs, u"update t set a = ''"_qs},
        {"empty literal in the middle", u"UPDATE T SET A = '' WHERE B = 1"_qs, u"update t set a = '' where b = 1"_qs},
        {"doubled apostrophe inside a literal", u"SELECT 'Ab''Cd' FROM T"_qs, u"select 'Ab''Cd' from t"_qs},
        {"two literals side by side", u"SELECT 'Ab' 'Cd' FROM T"_qs, u"select 'Ab' 'Cd' from t"_qs},
        {"starts with the quote", u"'Ab' FROM T"_qs, u"'Ab' from t"_qs},
        {"unterminated literal", u"SELECT 'Abc FROM T"_qs, u"SELECT 'Abc FROM T"_qs},
        {"a literal of just a double quote", u"SELECT '\"' AS Q, 'Ab' AS R FROM T"_qs,
         u"select '\"' as q, 'Ab' as r from t"_qs},
        {"empty", u""_qs, u""_qs},
        {"blanks and line breaks", u"SELECT  A,\r\n\tB  FROM   T\n"_qs, u"select  a,\r\n\tb  from   t\n"_qs},
        {"blanks inside a literal", u"SET A = 'X  Y'  WHERE B"_qs, u"set a = 'X  Y'  where b"_qs},
        {"dollars outside literals", u"SELECT $$$ FROM T WHERE A = 'X'"_qs, u"select $$$ from t where a = 'X'"_qs},
        {"dollars inside a literal", u"SELECT '$$$Ab' FROM T"_qs, u"select '$$$Ab' from t"_qs},
        {"both kinds of quotes", u"WHERE A = 'X' AND B = \"Y\""_qs, u"where a = 'X' and b = \"Y\""_qs},
        {"apostrophe inside a double-quoted literal", u"WHERE A = \"It's\" AND B = 'Q'"_qs,
         u"where a = \"It's\" and b = 'Q'"_qs},
        {"double quote inside an apostrophe literal", u"WHERE A = 'Say \"Hi\"' AND B = 1"_qs,
         u"where a = 'Say \"Hi\"' and b = 1"_qs},
        {"private-use characters pass", u"SELECT '\uE000Ab\uE001' FROM T \uE000"_qs,
         u"select '\uE000Ab\uE001' from t \uE000"_qs},
        {"a literal far beyond 32767 characters", u"SELECT '"_qs + QString(40000, u'Q') + u"' FROM T"_qs,
         u"select '"_qs + QString(40000, u'Q') + u"' from t"_qs},
    });
    EXPECT_TRUE(presenter->reports.isEmpty());
    EXPECT_TRUE(box->shown.isEmpty());
}

TEST_F(SqlConversion, NeverChangesALiteralWhateverSurroundsIt)
{
    expectConversions(nk, {
        // Read without backslash escapes, as a server in that mode does, the
        // literal would end at "\'": the statement is left as it is.
        {"backslash-escaped apostrophe", u"UPDATE T SET A = 'O\\'NEIL AND CO' WHERE B = 1"_qs,
         u"UPDATE T SET A = 'O\\'NEIL AND CO' WHERE B = 1"_qs},
        {"backslash-escaped double quote", u"UPDATE T SET A = \"SAY \\\"HI\" WHERE B = 1"_qs,
         u"UPDATE T SET A = \"SAY \\\"HI\" WHERE B = 1"_qs},
        {"backslashes before no quote", u"SELECT 'C:\\\\Temp\\N' FROM T"_qs, u"select 'C:\\\\Temp\\N' from t"_qs},
        {"apostrophe in a dash comment", u"CREATE TABLE T (\n -- customer's code\n C CHAR(3) DEFAULT 'XYZ')"_qs,
         u"create table t (\n -- customer's code\n c char(3) default 'XYZ')"_qs},
        {"apostrophe in a hash comment", u"CREATE TABLE T (# it's\r\nC CHAR(3) DEFAULT 'XYZ')"_qs,
         u"create table t (# it's\r\nc char(3) default 'XYZ')"_qs},
        {"dashes without a blank", u"SELECT A--'XY' FROM T"_qs, u"select a--'XY' from t"_qs},
        {"comments keep their case", u"SELECT A /* Keep It's */ FROM T"_qs, u"select a /* Keep It's */ from t"_qs},
        {"apostrophes in backquoted names", u"ALTER TABLE `It's` ADD `Cust's` CHAR(3) DEFAULT 'XYZ'"_qs,
         u"alter table `it's` add `cust's` char(3) default 'XYZ'"_qs},
        {"empty literal before a double-quoted one", u"UPDATE T SET A = '', B = \"It's ABC\""_qs,
         u"update t set a = '', b = \"It's ABC\""_qs},
        {"executable comment", u"CREATE TABLE T (C INT) /*!50100 COMMENT 'Keep It' */ ENGINE=MyISAM"_qs,
         u"create table t (c int) /*!50100 COMMENT 'Keep It' */ engine=myisam"_qs},
        // A server that skips the comment for its version ends it at the
        // first "*/", and "B' */ X" would be code.
        {"executable comment with a closing mark inside", u"SELECT /*! 'A*/B' */ X"_qs,
         u"SELECT /*! 'A*/B' */ X"_qs},
        {"comment left open", u"SELECT A /* B"_qs, u"SELECT A /* B"_qs},
        {"name left open", u"SELECT `A FROM T"_qs, u"SELECT `A FROM T"_qs},
        {"non-ASCII text", u"UPDATE Ñandú SET Æ = 'ÑANDÚ Über'"_qs, u"update ñandú set æ = 'ÑANDÚ Über'"_qs},
        {"one character for one in case mapping", u"SELECT \u0130, \U0001D538\U00010400 FROM T WHERE A = '\u0130'"_qs,
         u"select \u0130, \U0001D538\U00010428 from t where a = '\u0130'"_qs},
        {"lone surrogates", u"SELECT A"_qs + QChar(0xD800) + u"B FROM T"_qs + QChar(0xDC00) + u" WHERE C = '\u00C9"_qs
                                + QChar(0xD800) + u"'"_qs,
         u"select a"_qs + QChar(0xD800) + u"b from t"_qs + QChar(0xDC00) + u" where c = '\u00C9"_qs + QChar(0xD800)
             + u"'"_qs},
    });
    EXPECT_TRUE(presenter->reports.isEmpty());
}

// Each row is written twice, as given and as the conversion must give it,
// so that the expected text owes nothing to the conversion's own steps.
TEST_F(SqlConversion, ConvertsAStatementOfAHundredThousandLiteralsWhole)
{
    // 25000 rows of four literals make the hundred thousand. Each row also carries an upper-case
    // name and a comment with capitals: the name must be lowered and the comment kept.
    QString input = u"INSERT INTO `Clientes` (Id, Nombre, Ciudad, Nota, Frase) VALUES "_qs;
    QString expected = u"insert into `clientes` (id, nombre, ciudad, nota, frase) values "_qs;
    for (int row = 0; row < 25000; ++row) {
        const QString separator = row == 0 ? QString() : u", "_qs;
        // Doubled quotes of both kinds, comment marks inside a literal and an apostrophe inside a
        // double-quoted literal; the same text goes into input and expected.
        const QString literals = u"'Ann''S %1', \"Lima \"\"%1\"\"\", 'Keep -- It /*', \"It's\")"_qs.arg(row);
        input += separator + u"(ID_%1 /* Row %1 */, "_qs.arg(row) + literals;
        expected += separator + u"(id_%1 /* Row %1 */, "_qs.arg(row) + literals;
    }
    EXPECT_EQ(nk.CONVERTIRSQL(input), expected);
    EXPECT_TRUE(presenter->reports.isEmpty());
}

} // namespace

} // namespace Tasquel
