#include "tasquel/Connection.h"
#include "tasquel/Failure.h"
#include "tasquel/Recordset.h"
#include "tests/fixtures/TestServer.h"

#include <gtest/gtest.h>

namespace Tasquel {

namespace {

// Rows come from the server's sequence tables, so most cases need no table.
class RowFetchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        REQUIRE_TEST_SERVER();
        cnn = TestServer::open();
        table = u"tq_lib_p_fetch_"_qs
                + QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name()).toLower();
        table.truncate(64);
        TestServer::execute(cnn, u"DROP TABLE IF EXISTS "_qs + table);
    }
    void TearDown() override
    {
        if (!cnn.isNothing())
            TestServer::execute(cnn, u"DROP TABLE IF EXISTS "_qs + table);
    }

    Connection cnn;
    QString table;
};

QString expectedName(int id)
{
    return id % 3 == 0 ? QString() : u"n"_qs + QString::number(id);
}

// Counts around the sizes of the blocks rows are fetched in: narrow rows go
// 128 to a block, rows with a 4,000-byte column fewer.
TEST_F(RowFetchTest, EveryRowComesBackInOrderAcrossBlockBoundaries)
{
    const struct {
        const char* row;
        QList<int> counts;
    } cases[] = {
        {"", {0, 1, 127, 128, 129, 256, 257}},
        {", CAST(REPEAT('x', seq % 7) AS CHAR(1000)) AS Ancho", {63, 64, 65, 66, 130}},
    };
    for (const auto& c : cases) {
        for (const int count : c.counts) {
            SCOPED_TRACE(QStringLiteral("%1 rows %2").arg(count).arg(QString::fromUtf8(c.row)).toStdString());
            Recordset rs = cnn.Execute(
                u"SELECT seq AS Id, IF(seq %% 3 = 0, NULL, CONCAT('n', seq)) AS Nombre, "
                "IF(seq %% 5 = 0, NULL, seq * 1000000000) AS Valor%1 FROM seq_1_to_300 WHERE seq <= %2 ORDER BY seq"_qs
                    .replace(u"%%"_qs, u"%"_qs)
                    .arg(QString::fromUtf8(c.row))
                    .arg(count));
            ASSERT_EQ(rs.RecordCount(), count);
            for (int id = 1; id <= count; ++id) {
                ASSERT_FALSE(rs.Eof());
                ASSERT_EQ(rs.Fields(u"Id"_qs).Value().toInt(), id);
                const QVariant name = rs.Fields(u"Nombre"_qs).Value();
                EXPECT_EQ(name.isNull(), id % 3 == 0);
                EXPECT_EQ(name.toString(), expectedName(id));
                const QVariant value = rs.Fields(u"Valor"_qs).Value();
                EXPECT_EQ(value.isNull(), id % 5 == 0);
                if (id % 5 != 0) {
                    EXPECT_EQ(value.toLongLong(), qint64(id) * 1000000000);
                }
                rs.MoveNext();
            }
            EXPECT_TRUE(rs.Eof());
        }
    }
}

QString textOfBytes(int bytes)
{
    // Two-byte letters, with one plain letter first when the count is odd, so
    // that the text ends exactly where the count says.
    QString text = bytes % 2 ? u"a"_qs : QString();
    text += QString(u"ñ"_qs).repeated(bytes / 2);
    return text;
}

// A value longer than the buffer its column is bound to is read again whole:
// in columns too long to bind whole (read a row at a time) and around the
// width of the widest bound buffer.
TEST_F(RowFetchTest, TextsLongerThanTheirBufferComeBackWhole)
{
    TestServer::execute(cnn, u"CREATE TABLE "_qs + table
                                 + u" (Id INT, Corto VARCHAR(1024) NULL, Largo VARCHAR(2000) NULL, Texto MEDIUMTEXT NULL)"
                                   " DEFAULT CHARSET=utf8mb4"_qs);
    const QList<int> sizes = {0, 1, 4095, 4096, 4097, 8191, 300 * 1024};
    for (int i = 0; i < sizes.size(); ++i) {
        const QString text = textOfBytes(sizes.at(i));
        const QString shortText = text.left(1024);
        const QString middleText = text.left(2000);
        cnn.Execute(u"INSERT INTO %1 VALUES (%2, '%3', '%4', '%5'), (%6, NULL, NULL, NULL)"_qs.arg(table)
                        .arg(2 * i)
                        .arg(shortText, middleText, text)
                        .arg(2 * i + 1));
    }
    Recordset rs = cnn.Execute(u"SELECT Id, Corto, Largo, Texto FROM "_qs + table + u" ORDER BY Id"_qs);
    for (int i = 0; i < sizes.size(); ++i) {
        SCOPED_TRACE(sizes.at(i));
        const QString text = textOfBytes(sizes.at(i));
        EXPECT_EQ(rs.Fields(u"Corto"_qs).Value().toString(), text.left(1024));
        EXPECT_EQ(rs.Fields(u"Largo"_qs).Value().toString(), text.left(2000));
        EXPECT_EQ(rs.Fields(u"Texto"_qs).Value().toString(), text);
        rs.MoveNext();
        for (int column = 1; column <= 3; ++column)
            EXPECT_TRUE(rs.Fields(column).Value().isNull());
        rs.MoveNext();
    }
    EXPECT_TRUE(rs.Eof());
}

// The server describes the text of SHOW CREATE TABLE shorter than a long
// definition is; the text still comes back whole.
TEST_F(RowFetchTest, AValueLongerThanItsColumnsDescriptionComesBackWhole)
{
    QStringList columns;
    for (int i = 0; i < 60; ++i)
        columns.append(u"Columna_%1 VARCHAR(30) COMMENT '%2'"_qs.arg(i).arg(QString(u"ñ"_qs).repeated(60)));
    TestServer::execute(cnn, u"CREATE TABLE "_qs + table + u" ("_qs + columns.join(u", "_qs)
                                 + u") DEFAULT CHARSET=utf8mb4"_qs);
    const QString definition = cnn.Execute(u"SHOW CREATE TABLE "_qs + table).Fields(1).Value().toString();
    EXPECT_GT(definition.toUtf8().size(), 8000);
    EXPECT_TRUE(definition.contains(u"`Columna_59` varchar(30)"_qs)) << definition.right(300).toStdString();
    EXPECT_TRUE(definition.contains(u"CHARSET=utf8mb4"_qs)) << definition.right(300).toStdString();
}

// Text goes to the server in UTF-8 and comes back so: in literals, in
// column names, in stored values (checked byte for byte on the server) and
// in the server's error messages.
TEST_F(RowFetchTest, NonAsciiTextTravelsWholeInBothDirections)
{
    const QString text = u"Ñandú Über 漢字 😀 \u00A0fin"_qs;
    TestServer::execute(cnn, u"CREATE TABLE "_qs + table + u" (Id INT, `Año` VARCHAR(40)) DEFAULT CHARSET=utf8mb4"_qs);
    cnn.Execute(u"INSERT INTO "_qs + table + u" VALUES (1, '"_qs + text + u"')"_qs);

    Recordset stored = cnn.Execute(u"SELECT `Año`, HEX(`Año`) AS Bytes FROM "_qs + table);
    EXPECT_EQ(stored.Fields(0).Name(), u"Año"_qs);
    EXPECT_EQ(stored.Fields(u"año"_qs).Value().toString(), text);
    EXPECT_EQ(stored.Fields(u"Bytes"_qs).Value().toString().toLatin1(), text.toUtf8().toHex().toUpper());

    Recordset found = cnn.Execute(u"SELECT Id FROM "_qs + table + u" WHERE `Año` = '"_qs + text + u"'"_qs);
    EXPECT_EQ(found.RecordCount(), 1);

    try {
        cnn.Execute(u"SELECT * FROM tabla_ñandú_que_no_existe"_qs);
        FAIL() << "the statement must fail";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.number(), 1146);
        EXPECT_TRUE(failure.description().contains(u"tabla_ñandú_que_no_existe"_qs))
            << failure.description().toStdString();
    }
}

} // namespace

} // namespace Tasquel
