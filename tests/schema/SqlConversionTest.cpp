#include "ProtocolFixture.h"

#include "schema/nkMySQL.h"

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

TEST_F(SqlConversion, LowerCasesOutsideLiteralsAndGivesBackWhatItCannotReadUnchanged)
{
    const QList<ConversionCase> cases = {
        {"no literals", u"SHOW KEYS FROM Clientes"_qs, u"show keys from clientes"_qs},
        {"apostrophe literal", u"UPDATE Clientes SET Nombre = 'Ana María'"_qs,
         u"update clientes set nombre = 'Ana María'"_qs},
        {"several literals", u"SELECT * FROM T WHERE A='Xy' AND B='Zw' ORDER BY C"_qs,
         u"select * from t where a='Xy' and b='Zw' order by c"_qs},
        {"only double-quoted literals", u"UPDATE T SET A = \"Ana María\" WHERE B = \"X\""_qs,
         u"update t set a = \"Ana María\" where b = \"X\""_qs},
        {"empty literal at the end", u"UPDATE T SET A = ''"_qs, u"update t set a = ''"_qs},
        {"empty literal in the middle", u"UPDATE T SET A = '' WHERE B = 1"_qs, u"update t set a = '' where b = 1"_qs},
        {"literal right after a literal", u"SELECT 'Ab''Cd' FROM T"_qs, u"SELECT 'Ab''Cd' FROM T"_qs},
        {"two literals side by side", u"SELECT 'Ab' 'Cd' FROM T"_qs, u"select 'Ab' 'Cd' from t"_qs},
        {"starts with the quote", u"'Ab' FROM T"_qs, u"'Ab' FROM T"_qs},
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
    };
    for (const ConversionCase& c : cases) {
        SCOPED_TRACE(c.label);
        QString argument = c.input;
        EXPECT_EQ(nk.CONVERTIRSQL(argument), c.expected);
        EXPECT_EQ(argument, c.input);
    }
    EXPECT_TRUE(presenter->reports.isEmpty());
    EXPECT_TRUE(box->shown.isEmpty());
}

} // namespace
