/*
 * Runs Connection and Recordset against the test server; each test is skipped by
 * REQUIRE_TEST_SERVER when there is none. Errors arrive as Failure objects that carry the server's
 * number, its description, an SQL state and whether the connection was lost. RecordsetTest gives
 * each test a fresh table and an open Recordset ordered by Id. DataSourceTest writes a private
 * odbc.ini and a file data source and points ODBCINI at them. It then checks the order in which
 * keys are taken: the string first, then the data source, then the program's defaults.
 */
#include "tasquel/Connection.h"
#include "tasquel/Recordset.h"
#include "tasquel/Failure.h"
#include "tasquel/ConnectionString.h"
#include "platform/tasquel/odbc/DataSourceEntry.h"
#include "tasquel/nkMySQL.h"
#include "tests/fixtures/TestServer.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace Tasquel {

namespace {

// Only Failure is caught, and other exceptions pass through. When nothing is thrown, the test is
// marked failed and a number-0 Failure is returned, so the caller's own checks fail instead of
// crashing.
Failure failureOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const Failure& failure) {
        return failure;
    }
    ADD_FAILURE() << "no failure";
    return Failure(0, QString());
}

TEST(Connection, OpensKeepsItsStringAsWrittenAndCloses)
{
    REQUIRE_TEST_SERVER();
    const QString text = TestServer::connectionString();
    // The trailing ';' lets the check below show that ConnectionString() returns the text exactly
    // as given to Open.
    ASSERT_TRUE(text.endsWith(u';'));
    Connection cnn = Connection::create();
    EXPECT_EQ(cnn.State(), int(Connection::adStateClosed));
    cnn.Open(text);
    EXPECT_EQ(cnn.State(), int(Connection::adStateOpen));
    EXPECT_EQ(cnn.ConnectionString(), text);
    // A copy is the same connection.
    Connection copy = cnn;
    EXPECT_EQ(copy.Execute(u"SELECT 41 + 1"_qs).Fields(0).Value().toInt(), 42);
    cnn.Close();
    EXPECT_EQ(copy.State(), int(Connection::adStateClosed));
    EXPECT_THROW(cnn.Execute(u"SELECT 1"_qs), Failure);
}

TEST(Connection, AFailedOpenCarriesTheServersNumberAndText)
{
    REQUIRE_TEST_SERVER();
    QString text = TestServer::connectionString();
    // Only the password is changed, so the open reaches the server and is refused with 1045, and
    // the connection stays closed.
    text.replace(QRegularExpression(u"PWD=[^;]*"_qs), u"PWD=equivocada"_qs);
    Connection cnn = Connection::create();
    const Failure failure = failureOf([&] { cnn.Open(text); });
    EXPECT_EQ(failure.number(), 1045);
    EXPECT_TRUE(failure.description().contains(u"Access denied"_qs)) << failure.description().toStdString();
    EXPECT_EQ(cnn.State(), int(Connection::adStateClosed));
}

// People, in Id order: 1 Ana Lima, 2 Luis NULL, 3 ana Cusco, 4 O'Brien,
// 5 C:\datos, 6 It's "x". Each test has a table of its own, so that tests
// running side by side do not meet.
class RecordsetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        REQUIRE_TEST_SERVER();
        // The table name comes from the test's own name, lower-cased, so each test works on its
        // own table.
        table = u"tq_lib_p_"_qs
                + QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name()).toLower();
        cnn = TestServer::open();
        TestServer::execute(cnn, u"DROP TABLE IF EXISTS "_qs + table);
        TestServer::execute(cnn, u"CREATE TABLE "_qs + table
                                     + u" (Id INT, Nombre VARCHAR(40), Ciudad VARCHAR(40), Edad INT NULL)"_qs);
        // In C++ the literal is C:\\datos, which the server reads as C:\datos. The doubled quotes
        // in 'O''Brien' and 'It''s' are SQL quote escapes.
        TestServer::execute(cnn, u"INSERT INTO "_qs + table
                                     + u" VALUES (1, 'Ana', 'Lima', 30), (2, 'Luis', NULL, NULL), "
                                       "(3, 'ana', 'Cusco', 41), (4, 'O''Brien', 'Dublin', 50), "
                                       "(5, 'C:\\\\datos', 'Quito', 20), (6, 'It''s \"x\"', 'Lima', 33)"_qs);
        rs = Recordset::create();
        rs.Open(u"SELECT Id, Nombre, Ciudad, Edad FROM "_qs + table + u" ORDER BY Id"_qs, cnn);
    }
    void TearDown() override
    {
        // SetUp may stop before cnn is opened, for example when no server is available, so the
        // drop runs only on an open connection.
        if (!cnn.isNothing())
            TestServer::execute(cnn, u"DROP TABLE IF EXISTS "_qs + table);
    }

    // Returning -1 at Eof lets the tests compare positions without reading a field there, which
    // would throw. The lower-case "id" works because field names are looked up in any case.
    int currentId() const { return rs.Eof() ? -1 : rs.Fields(u"id"_qs).Value().toInt(); }

    QString table;
    Connection cnn;
    Recordset rs;
};

TEST_F(RecordsetTest, FieldsByNameWithoutRegardToCaseAndByPosition)
{
    ASSERT_EQ(rs.FieldCount(), 4);
    EXPECT_EQ(rs.Fields(1).Name(), u"Nombre"_qs);
    EXPECT_EQ(rs.Fields(u"NOMBRE"_qs).Value().toString(), u"Ana"_qs);
    EXPECT_EQ(rs.Fields(u"nombre"_qs).Value(), rs.Fields(1).Value());
    EXPECT_EQ(rs.Fields(u"Edad"_qs).Value().toInt(), 30);

    // An unknown name and position 4, one past the last of 0..3, both fail with 3265.
    const Failure missing = failureOf([&] { rs.Fields(u"Apellido"_qs); });
    EXPECT_EQ(missing.number(), 3265);
    EXPECT_EQ(failureOf([&] { rs.Fields(4); }).number(), 3265);
}

TEST_F(RecordsetTest, NullColumnsGiveNullValues)
{
    rs.MoveNext();
    ASSERT_EQ(currentId(), 2);
    for (const QString& column : {u"Ciudad"_qs, u"Edad"_qs}) {
        SCOPED_TRACE(column.toStdString());
        const QVariant value = rs.Fields(column).Value();
        EXPECT_TRUE(value.isNull());
        // A NULL must come back as a typed null, valid but null, so it can be told apart from a
        // value that was never set.
        EXPECT_TRUE(value.isValid()) << "a NULL column must be a typed null, not an empty value";
    }
}

TEST_F(RecordsetTest, MovesToTheEndRowByRow)
{
    QList<int> ids;
    for (; !rs.Eof(); rs.MoveNext())
        ids.append(currentId());
    EXPECT_EQ(ids, (QList<int>{1, 2, 3, 4, 5, 6}));
    // Once at Eof, both moving on and reading a field fail with 3021.
    EXPECT_EQ(failureOf([&] { rs.MoveNext(); }).number(), 3021);
    EXPECT_EQ(failureOf([&] { rs.Fields(0).Value(); }).number(), 3021);
}

TEST_F(RecordsetTest, FindSearchesFromTheCurrentRow)
{
    // Forward from the current row, which itself counts.
    rs.Find(u"Nombre = 'ANA'"_qs);
    // The match ignores case: 'ANA' matches row 1's "Ana". A second Find stays on row 1 because
    // the current row is searched first.
    EXPECT_EQ(currentId(), 1);
    rs.Find(u"Nombre = 'ANA'"_qs);
    EXPECT_EQ(currentId(), 1);
    // Skipping the current row finds the next.
    rs.Find(u"Nombre = 'ana'"_qs, 1);
    // A skip of 1 starts the search at row 2, so the next match ignoring case is row 3's "ana".
    EXPECT_EQ(currentId(), 3);
    rs.Find(u"Ciudad = 'Lima'"_qs);
    EXPECT_EQ(currentId(), 6);
    // Backward from the current row.
    rs.Find(u"Nombre = 'Ana'"_qs, 0, Recordset::adSearchBackward);
    // Searching backward from row 6, the nearest "Ana" in any case is row 3. With a skip of 1, the
    // search starts at row 2 and reaches row 1.
    EXPECT_EQ(currentId(), 3);
    rs.Find(u"Nombre = 'Ana'"_qs, 1, Recordset::adSearchBackward);
    EXPECT_EQ(currentId(), 1);
    rs.Find(u"Edad = 41"_qs);
    EXPECT_EQ(currentId(), 3);

    // A failed search leaves the recordset past the end it ran toward: Bof when going backward,
    // Eof when going forward.
    rs.Find(u"Nombre = 'Nadie'"_qs, 0, Recordset::adSearchBackward);
    EXPECT_TRUE(rs.Bof());
    rs.MoveFirst();
    rs.Find(u"Nombre = 'Nadie'"_qs);
    EXPECT_TRUE(rs.Eof());
    // A NULL matches nothing, not even an empty text.
    rs.MoveFirst();
    rs.Find(u"Ciudad = ''"_qs);
    EXPECT_TRUE(rs.Eof());

    rs.MoveFirst();
    // An unknown column in the criterion fails with 3265, the same number as an unknown field
    // name.
    EXPECT_EQ(failureOf([&] { rs.Find(u"Apellido = 'x'"_qs); }).number(), 3265);
}

TEST_F(RecordsetTest, FindMatchesLiteralsWrittenByTexto)
{
    nkMySQL nk;
    const QList<std::pair<QString, int>> names = {
        {u"O'Brien"_qs, 4},
        {u"C:\\datos"_qs, 5},
        {u"It's \"x\""_qs, 6},
    };
    for (const auto& [name, id] : names) {
        SCOPED_TRACE(name.toStdString());
        QVariant value = name;
        rs.MoveFirst();
        // Each literal written by nkMySQL::Texto must be read back by Find as the same text,
        // quotes, double quotes and backslash included.
        rs.Find(u"Nombre = "_qs + nk.Texto(value));
        EXPECT_EQ(currentId(), id);
    }
}

} // namespace

TEST(Connection, AConnectionKilledOnTheServerFailsWithTheDriversTextAndStaysLost)
{
    REQUIRE_TEST_SERVER();
    Connection cnn = TestServer::open();
    const QString id = cnn.Execute(u"SELECT CONNECTION_ID()"_qs).Fields(0).Value().toString();
    // The session is killed from a second connection, so cnn learns of it only on its next
    // statement.
    TestServer::execute(TestServer::open(), u"KILL "_qs + id);

    const Failure lost = failureOf([&] { cnn.Execute(u"SELECT 1"_qs); });
    EXPECT_EQ(lost.number(), 2013);
    EXPECT_EQ(lost.sqlState(), u"08S01"_qs);
    EXPECT_TRUE(lost.description().contains(u"Lost connection"_qs)) << lost.description().toStdString();
    // A lost connection is reported as number 2013 with state 08S01 and connectionLost set.
    EXPECT_TRUE(lost.connectionLost());
    // Qt's driver only warns about the next statement; it fails the same way.
    for (int retry = 0; retry < 2; ++retry) {
        const Failure again = failureOf([&] { cnn.Execute(u"SELECT 1"_qs); });
        EXPECT_EQ(again.number(), lost.number());
        EXPECT_EQ(again.description(), lost.description());
    }
    // Only closing and opening again makes a new session.
    cnn.Close();
    cnn.Open(TestServer::connectionString());
    EXPECT_EQ(cnn.Execute(u"SELECT 7"_qs).Fields(0).Value().toInt(), 7);
}

TEST(Connection, AStatementRefusedByTheServerCarriesItsStateAndLeavesTheConnectionUsable)
{
    REQUIRE_TEST_SERVER();
    Connection cnn = TestServer::open();
    const Failure refused = failureOf([&] { cnn.Execute(u"SELEC 1"_qs); });
    EXPECT_EQ(refused.number(), 1064);
    // Qt's driver asks for ODBC 2 states: 37000 is 42000 there.
    EXPECT_EQ(refused.sqlState(), u"37000"_qs);
    // A syntax error is not a lost connection, and the same connection runs the next statement.
    EXPECT_FALSE(refused.connectionLost());
    EXPECT_EQ(cnn.Execute(u"SELECT 2"_qs).Fields(0).Value().toInt(), 2);
}

// Data sources of a private ODBCINI file and a file data source, both
// holding the password, so that the connection string names none.
class DataSourceTest : public ::testing::Test {
protected:
    // Both sources get the server, port, user and password from the test server's string, plus
    // DATABASE=otra. Their READ_TIMEOUT values differ, 7 and 9, so a test can tell which source a
    // value came from.
    void SetUp() override
    {
        REQUIRE_TEST_SERVER();
        ASSERT_TRUE(dir_.isValid());
        const QString server = TestServer::connectionString();
        QString keys;
        // A key missing from the server string is written with an empty value, not left out.
        for (const char* key : {"SERVER", "PORT", "UID", "PWD"})
            keys += QString::fromLatin1(key) + u'=' + ConnectionString::value(server, QString::fromLatin1(key)).value_or(QString())
                    + u'\n';
        keys += u"DATABASE=otra\n"_qs;
        write(u"odbc.ini"_qs, u"[tq_private]\nDriver=MySQL\nREAD_TIMEOUT=7\n"_qs + keys);
        write(u"otra.dsn"_qs, u"[ODBC]\nDRIVER=MySQL\nREAD_TIMEOUT=9\n"_qs + keys);
        // ODBCINI points the driver manager at the private file, so the DSN tq_private resolves
        // there. TearDown removes it again.
        qputenv("ODBCINI", dir_.filePath(u"odbc.ini"_qs).toLocal8Bit());
    }

    void TearDown() override { qunsetenv("ODBCINI"); }

    void write(const QString& name, const QString& text)
    {
        QFile file(dir_.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    }

    static QString databaseOf(const QString& connectionString)
    {
        Connection cnn = Connection::create();
        cnn.Open(connectionString);
        return cnn.Execute(u"SELECT DATABASE()"_qs).Fields(0).Value().toString();
    }

    QTemporaryDir dir_;
};

TEST_F(DataSourceTest, DsnAndFileDsnStringsOpenWithTheirOwnKeysWinning)
{
    const QString file = dir_.filePath(u"otra.dsn"_qs);
    const struct {
        QString connectionString;
        const char* database;
    } cases[] = {
        {u"DSN=tq_private"_qs, "otra"},
        {u"DSN=tq_private;DATABASE=ventas;"_qs, "ventas"},
        {u"DATABASE=ventas;DSN=tq_private"_qs, "ventas"},
        // A final ";" (or several) and a key in lower case are taken as written.
        {u"dsn=tq_private; ;"_qs, "otra"},
        {u"FILEDSN="_qs + file, "otra"},
        {u"FILEDSN="_qs + file + u";DATABASE=ventas"_qs, "ventas"},
    };
    for (const auto& c : cases) {
        // A DATABASE in the string wins over the data source's otra wherever it appears, before or
        // after DSN.
        EXPECT_EQ(databaseOf(c.connectionString).toStdString(), c.database) << c.connectionString.toStdString();
    }
}

TEST_F(DataSourceTest, AKeyIsReadFromTheStringThenFromItsDataSource)
{
    const QString file = u"FILEDSN="_qs + dir_.filePath(u"otra.dsn"_qs);
    const QString key = u"READ_TIMEOUT"_qs;
    // The order is the string's own key first, then its DSN or FILEDSN entry. A key in neither, or
    // a string without a data source, gives nullopt.
    EXPECT_EQ(DataSourceEntry::value(u"DSN=tq_private"_qs, key), u"7"_qs);
    EXPECT_EQ(DataSourceEntry::value(u"DSN=tq_private;READ_TIMEOUT=3"_qs, key), u"3"_qs);
    EXPECT_EQ(DataSourceEntry::value(file, key), u"9"_qs);
    EXPECT_EQ(DataSourceEntry::value(u"DSN=tq_private"_qs, u"WRITE_TIMEOUT"_qs), std::nullopt);
    EXPECT_EQ(DataSourceEntry::value(u"DRIVER={MySQL};SERVER=x"_qs, key), std::nullopt);

    // A program's default pairs fill in only what neither sets.
    Connection::setDefaultPairs({{key, u"5"_qs}});
    EXPECT_EQ(Connection::valueInEffect(u"DSN=tq_private"_qs, key), u"7"_qs);
    EXPECT_EQ(Connection::valueInEffect(u"DRIVER={MySQL};SERVER=x"_qs, key), u"5"_qs);
    EXPECT_EQ(databaseOf(u"DSN=tq_private"_qs), u"otra"_qs);
    Connection::setDefaultPairs({});
}

} // namespace Tasquel
