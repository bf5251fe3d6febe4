/*
 * Checks that values read through Recordset come back unchanged: text of every width in short and
 * long columns, literals and column descriptions from the server, text on a connection opened with
 * a narrower character set, and other column types with their QVariant types and typed nulls. Each
 * test gets its own table, named after the test and dropped before and after it. Text is written
 * through utf8Literal, so the statements themselves carry only ASCII.
 */
#include "tasquel/Connection.h"
#include "tasquel/Recordset.h"
#include "tests/fixtures/TestServer.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace Tasquel {

namespace {

// Values go in as hexadecimal bytes, so they reach the server the same
// whatever the client does with text, and must come back byte for byte.
class RecordsetValuesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        REQUIRE_TEST_SERVER();
        // Test names are lower-cased, and the table name is cut to 64 characters, the longest
        // table name the server takes, so a long test name still gives a legal table for each
        // test.
        table = u"tq_lib_p_values_"_qs
                + QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name()).toLower();
        table.truncate(64);
        cnn = TestServer::open();
        TestServer::execute(cnn, u"DROP TABLE IF EXISTS "_qs + table);
    }
    void TearDown() override
    {
        if (!cnn.isNothing())
            TestServer::execute(cnn, u"DROP TABLE IF EXISTS "_qs + table);
    }

    static QString utf8Literal(const QString& text)
    {
        // Sends the UTF-8 bytes as a hex literal that the server converts back to text. For
        // example, "Año" has the bytes 41 c3 b1 6f and gives CONVERT(X'41c3b16f' USING utf8mb4).
        return u"CONVERT(X'"_qs + QString::fromLatin1(text.toUtf8().toHex()) + u"' USING utf8mb4)"_qs;
    }

    QString table;
    Connection cnn;
};

struct TextCase {
    const char* name;
    QString text;
};

QList<TextCase> textCases()
{
    QString longText;
    // Repeats the phrase of two-, three- and four-byte characters until its UTF-8 form reaches
    // 102,400 bytes, so it overshoots by less than one phrase.
    while (longText.toUtf8().size() < 100 * 1024)
        longText += u"ñandú 漢字 😀 Über "_qs;
    // After one single-byte character, most places where the text might be
    // cut into pieces fall inside a four-byte character.
    const QString longEmoji = u"x"_qs + QString(u"😀"_qs).repeated(25 * 1024);
    return {
        {"ascii", u"plain text"_qs},
        {"latin1 accents", u"Año"_qs},
        {"many accents in a row", u"ÑANDÚ Über"_qs},
        {"accents only", u"ÁÉÍÓÚÑÜáéíóúñü"_qs},
        {"cjk", u"漢字かな交じり文"_qs},
        {"emoji outside the basic plane", u"a😀b🎉c"_qs},
        {"100 kB of multi-byte text", longText},
        {"100 kB of four-byte characters", longEmoji},
        {"empty", QString(u""_qs)},
    };
}

TEST_F(RecordsetValuesTest, TextComesBackWholeInShortAndLongColumns)
{
    const QList<TextCase> cases = textCases();
    TestServer::execute(cnn, u"CREATE TABLE "_qs + table
                                 + u" (Id INT, Corto VARCHAR(100) NULL, Largo LONGTEXT NULL) DEFAULT CHARSET=utf8mb4"_qs);
    for (int i = 0; i < cases.size(); ++i) {
        const QString& text = cases.at(i).text;
        // QString size counts UTF-16 units, which are never fewer than the characters, so a text
        // of up to 100 units always fits VARCHAR(100). Longer texts store NULL in Corto and are
        // checked only in Largo.
        const QString shortValue = text.size() <= 100 ? utf8Literal(text) : u"NULL"_qs;
        TestServer::execute(cnn, u"INSERT INTO %1 VALUES (%2, %3, %4)"_qs.arg(table).arg(i).arg(shortValue,
                                                                                             utf8Literal(text)));
    }
    // A last row with both columns NULL and an Id equal to the case count, so the recordset stands
    // on it after the loop below.
    TestServer::execute(cnn, u"INSERT INTO %1 VALUES (%2, NULL, NULL)"_qs.arg(table).arg(cases.size()));

    Recordset rs = Connection(cnn).Execute(u"SELECT Id, Corto, Largo FROM "_qs + table + u" ORDER BY Id"_qs);
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(rs.Eof());
        const QVariant large = rs.Fields(u"Largo"_qs).Value();
        EXPECT_FALSE(large.isNull());
        EXPECT_EQ(large.toString().toUtf8(), c.text.toUtf8());
        if (c.text.size() <= 100) {
            EXPECT_EQ(rs.Fields(u"Corto"_qs).Value().toString().toUtf8(), c.text.toUtf8());
        }
        rs.MoveNext();
    }
    // Here the recordset stands on the all-NULL row, and each NULL must still report QString as
    // its type.
    for (const QString& column : {u"Corto"_qs, u"Largo"_qs}) {
        SCOPED_TRACE(column.toStdString());
        const QVariant value = rs.Fields(column).Value();
        EXPECT_TRUE(value.isNull());
        EXPECT_EQ(value.typeId(), QMetaType::QString) << "a NULL text stays a typed null";
    }
}

TEST_F(RecordsetValuesTest, LiteralsAndFieldDescriptionsComeBackWhole)
{
    Connection connection = cnn;
    // Here the non-ASCII text is in the statement itself, not a hex literal, so the statement's
    // own encoding is what gets tested.
    EXPECT_EQ(connection.Execute(u"SELECT 'ÑANDÚ Über'"_qs).Fields(0).Value().toString(), u"ÑANDÚ Über"_qs);

    TestServer::execute(cnn, u"CREATE TABLE "_qs + table
                                 + u" (Animal ENUM('Ñandú','Ábaco','Ñoño ÑÑÑ') NOT NULL DEFAULT 'Ñandú', "
                                   "Nota VARCHAR(40) DEFAULT 'ÑANDÚ Über ñandú ÁÉÍ') DEFAULT CHARSET=utf8mb4"_qs);
    // SHOW FIELDS gives one row per column in table order: Animal first, then Nota after MoveNext.
    Recordset fields = connection.Execute(u"SHOW FIELDS FROM "_qs + table);
    EXPECT_EQ(fields.Fields(u"Type"_qs).Value().toString(), u"enum('Ñandú','Ábaco','Ñoño ÑÑÑ')"_qs);
    EXPECT_EQ(fields.Fields(u"Default"_qs).Value().toString(), u"Ñandú"_qs);
    fields.MoveNext();
    EXPECT_EQ(fields.Fields(u"Default"_qs).Value().toString(), u"ÑANDÚ Über ñandú ÁÉÍ"_qs);
}

TEST_F(RecordsetValuesTest, ACharacterSetInTheConnectionStringDoesNotNarrowText)
{
    Connection latin1 = Connection::create();
    // latin1 cannot hold the CJK characters or the emoji, yet they must come back whole.
    latin1.Open(TestServer::connectionString() + u"CHARSET=latin1;"_qs);
    const QString text = u"Ñandú 漢字 😀"_qs;
    EXPECT_EQ(latin1.Execute(u"SELECT "_qs + utf8Literal(text)).Fields(0).Value().toString(), text);
}

// Other columns keep the types and values callers already rely on.
TEST_F(RecordsetValuesTest, OtherTypesKeepTheirTypesAndTypedNulls)
{
    struct TypeCase {
        const char* column;
        const char* literal;
        QVariant expected;
    };
    // The type id is compared as well as the value, so each expected QVariant fixes the C++ type.
    // 4000000000 is past the signed INT limit of 2147483647 and must come back unsigned, DECIMAL
    // must come back as double, and VARBINARY as raw bytes with its zero byte kept.
    const QList<TypeCase> cases = {
        {"INT", "-7", QVariant(-7)},
        {"INT UNSIGNED", "4000000000", QVariant(4000000000u)},
        {"TINYINT", "-5", QVariant(-5)},
        {"TINYINT UNSIGNED", "250", QVariant(250u)},
        {"SMALLINT", "-300", QVariant(-300)},
        {"BIGINT", "-9000000000000000000", QVariant(qint64(-9000000000000000000))},
        {"BIGINT UNSIGNED", "18446744073709551615", QVariant(quint64(18446744073709551615u))},
        {"DOUBLE", "0.1", QVariant(0.1)},
        {"DECIMAL(12,4)", "12345678.1234", QVariant(12345678.1234)},
        {"DATE", "'2024-02-29'", QVariant(QDate(2024, 2, 29))},
        {"DATETIME", "'2024-02-29 23:59:58'", QVariant(QDateTime(QDate(2024, 2, 29), QTime(23, 59, 58)))},
        {"TIME", "'12:34:56'", QVariant(QTime(12, 34, 56))},
        {"VARBINARY(10)", "X'00FF41C3'", QVariant(QByteArray("\x00\xff\x41\xc3", 4))},
    };
    for (const TypeCase& c : cases) {
        SCOPED_TRACE(c.column);
        // Each case needs a column of its own type, so the table is rebuilt each time.
        TestServer::execute(cnn, u"DROP TABLE IF EXISTS "_qs + table);
        TestServer::execute(cnn, u"CREATE TABLE %1 (Id INT, Valor %2 NULL)"_qs.arg(table, QString::fromUtf8(c.column)));
        TestServer::execute(cnn, u"INSERT INTO %1 VALUES (1, %2), (2, NULL)"_qs.arg(table, QString::fromUtf8(c.literal)));
        Recordset rs = Connection(cnn).Execute(u"SELECT Valor FROM "_qs + table + u" ORDER BY Id"_qs);
        const QVariant value = rs.Fields(0).Value();
        EXPECT_EQ(value.typeId(), c.expected.typeId());
        EXPECT_EQ(value, c.expected);
        rs.MoveNext();
        const QVariant null = rs.Fields(0).Value();
        EXPECT_TRUE(null.isNull());
        // isNull alone would also accept an invalid QVariant; isValid tells a typed null apart
        // from one.
        EXPECT_TRUE(null.isValid()) << "a NULL must be a typed null, not an empty value";
    }
}

} // namespace

} // namespace Tasquel
