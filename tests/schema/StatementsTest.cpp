/*
 * Tests nkMySQL's statement helpers: ExisteTabla's lookup of tables, CNNEXECUTE's running of
 * converted statements, Abrir's opening of recordsets, and NKFile2String's reading of files.
 * StatementsOffline needs no server. Statements opens cnn in SetUp and remembers each table it
 * makes, with its connection, so TearDown can drop them. Outcomes are read from ProtocolFixture's
 * presenter, which gathers error reports, and box, which gathers messages shown to the user.
 * answer queues the user's replies to an error beforehand.
 */
#include "ProtocolFixture.h"

#include "tasquel/Recordset.h"
#include "tasquel/Failure.h"
#include "tasquel/ConnectionString.h"
#include "tasquel/TextEncoding.h"
#include "schema/ByRef.h"
#include "tasquel/nkMySQL.h"
#include "tests/fixtures/TestServer.h"

#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>

namespace Tasquel {

namespace {

// What needs no server.
class StatementsOffline : public ProtocolFixture {
protected:
    nkMySQL nk;
};

// Tables of these tests start with tq_lib_ and each test uses names of its
// own, so that test programs running side by side do not meet.
class Statements : public ProtocolFixture {
protected:
    void SetUp() override
    {
        ProtocolFixture::SetUp();
        REQUIRE_TEST_SERVER();
        // cnn is opened only once REQUIRE_TEST_SERVER has passed. It is the connection helpers use
        // when their own is left empty.
        cnn = TestServer::open();
    }
    void TearDown() override
    {
        // Each table is dropped on the connection it was made on, because one made through another
        // database's connection would not be found through cnn.
        for (const auto& [connection, table] : created)
            TestServer::execute(connection, u"DROP TABLE IF EXISTS "_qs + table);
        ProtocolFixture::TearDown();
    }

    // Creates `table` (dropping any left by an earlier run) and drops it after the test.
    void createTable(const QString& table, const QString& columns, const Connection& on = {})
    {
        const Connection connection = on.isNothing() ? cnn : on;
        // The table is registered before the statements run, so TearDown drops it even when CREATE
        // fails part way.
        dropAfterwards(table, connection);
        // Dropping first removes a table left by a run that stopped before its TearDown.
        TestServer::execute(connection, u"DROP TABLE IF EXISTS "_qs + table);
        TestServer::execute(connection, u"CREATE TABLE "_qs + table + u" ("_qs + columns + u')');
    }
    void dropAfterwards(const QString& table, const Connection& on = {})
    {
        created.append({on.isNothing() ? cnn : on, table});
    }

    // Field names as SHOW FIELDS gives them, in table order, so tests can see the case CNNEXECUTE
    // gave them.
    QStringList columnsOf(const QString& table)
    {
        QStringList names;
        Recordset rs = cnn.Execute(u"SHOW FIELDS FROM "_qs + table);
        for (; !rs.Eof(); rs.MoveNext())
            names.append(rs.Fields(0).Value().toString());
        return names;
    }

    static QString withoutDatabase()
    {
        QString text = TestServer::connectionString();
        // The DATABASE key is removed with its value and an optional semicolon, in any case.
        // "UID=u;DATABASE=x;PWD=p;" becomes "UID=u;PWD=p;", a connection with no default database.
        text.remove(QRegularExpression(u"DATABASE=[^;]*;?"_qs, QRegularExpression::CaseInsensitiveOption));
        return text;
    }

    // A connection whose connection string marks it as one to a web server;
    // the driver ignores the description.
    static std::optional<Connection> openWebConnection()
    {
        Connection web = Connection::create();
        try {
            web.Open(TestServer::connectionString() + u"DESCRIPTION=www.example.com;"_qs);
        } catch (const Failure&) {
            // Callers skip their test when the driver refuses the extra key.
            return std::nullopt;
        }
        return web;
    }

    static QString masked(const Connection& connection)
    {
        // The connection string in the form the library writes into its messages, used to build
        // expected texts.
        return ConnectionString::masked(connection.ConnectionString());
    }

    nkMySQL nk;
    Connection cnn;
    // Pairs are kept in the order they were registered. A table registered twice is dropped twice,
    // which DROP TABLE IF EXISTS allows.
    QList<std::pair<Connection, QString>> created;
};

// -------------------------------------------------------------- ExisteTabla

TEST_F(Statements, ExisteTablaComparesWholeNamesWithoutRegardToCase)
{
    // The name is compared whole and without regard to case: a prefix or a longer name fails. A
    // database prefix makes the lookup go to that database, which holds the table only in the
    // ventas case.
    createTable(u"tq_lib_Clientes"_qs, u"id INT"_qs);
    const QList<std::pair<QString, bool>> cases = {
        {u"tq_lib_clientes"_qs, true},
        {u"TQ_LIB_CLIENTES"_qs, true},
        {u"tq_lib_Clientes"_qs, true},
        {u"tq_lib_client"_qs, false},
        {u"tq_lib_clientes2"_qs, false},
        {u"ventas.tq_lib_clientes"_qs, true},
        {u"otra.tq_lib_clientes"_qs, false},
    };
    for (const auto& [name, exists] : cases) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(nk.ExisteTabla(cnn, name), exists);
    }
    EXPECT_TRUE(presenter->reports.isEmpty());
    EXPECT_TRUE(box->shown.isEmpty());
}

TEST_F(Statements, ExisteTablaComparesTheUpperCasesOfNamesBeyondAscii)
{
    createTable(u"`tq_lib_Ñandú`"_qs, u"id INT"_qs);
    createTable(u"`tq_lib_straße`"_qs, u"id INT"_qs);
    // Accents count, so ñandu misses ñandú. The capital ẞ is already upper case and stays ẞ rather
    // than becoming SS, so it matches neither spelling.
    const QList<std::pair<QString, bool>> cases = {
        {u"TQ_LIB_ÑANDÚ"_qs, true},
        {u"tq_lib_ñandú"_qs, true},
        {u"tq_lib_ñandu"_qs, false},
        {u"tq_lib_ñandúx"_qs, false},
        // Upper-cased, ß is SS: both spellings name the table.
        {u"TQ_LIB_STRASSE"_qs, true},
        {u"tq_lib_strasse"_qs, true},
        {u"TQ_LIB_STRAẞE"_qs, false},
    };
    for (const auto& [name, exists] : cases) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(nk.ExisteTabla(cnn, name), exists);
    }
    EXPECT_TRUE(presenter->reports.isEmpty());
}

TEST_F(Statements, ExisteTablaWithADatabaseNameDoesNotReadTheConnectionString)
{
    Connection otra = TestServer::open(u"otra"_qs);
    // The table is made through otra's connection, so TearDown drops it there.
    createTable(u"tq_lib_EnOtra"_qs, u"id INT"_qs, otra);
    Connection noDatabase = Connection::create();
    noDatabase.Open(withoutDatabase());

    EXPECT_TRUE(nk.ExisteTabla(cnn, u"otra.tq_lib_enotra"_qs));
    // Even a connection with no default database finds the table once the name carries its
    // database.
    EXPECT_TRUE(nk.ExisteTabla(noDatabase, u"OTRA.TQ_LIB_ENOTRA"_qs));
    // Without a prefix the lookup stays in cnn's own database, where this table was not made.
    EXPECT_FALSE(nk.ExisteTabla(cnn, u"tq_lib_enotra"_qs));
    EXPECT_TRUE(box->shown.isEmpty());
    EXPECT_TRUE(presenter->reports.isEmpty());
}

TEST_F(Statements, ExisteTablaWithoutADatabaseTellsTheUserTwiceAndAnswersFalse)
{
    createTable(u"tq_lib_SinBase"_qs, u"id INT"_qs);
    Connection noDatabase = Connection::create();
    noDatabase.Open(withoutDatabase());

    EXPECT_FALSE(nk.ExisteTabla(noDatabase, u"tq_lib_SinBase"_qs));

    // Two plain messages in order: the first names the missing DATABASE key with the masked
    // connection string, the second names the table. No error report is raised.
    ASSERT_EQ(box->shown.size(), 2);
    EXPECT_EQ(box->shown.at(0).text, u"DATABASE, no se encontro en "_qs + masked(noDatabase));
    EXPECT_EQ(box->shown.at(1).text, u"Base no se encontró en la tabla (tq_lib_SinBase)"_qs);
    for (const auto& shown : box->shown) {
        EXPECT_EQ(shown.style, 0);
        EXPECT_EQ(shown.caption, QString());
    }
    EXPECT_TRUE(presenter->reports.isEmpty());
}

TEST_F(Statements, ExisteTablaQuotesTheDatabaseName)
{
    // Unquoted, the backquote would end the name and the server would refuse
    // the statement's syntax (1064); quoted, it asks for a database that does
    // not exist.
    EXPECT_FALSE(nk.ExisteTabla(cnn, u"ot`ra.tq_lib_x"_qs));
    // A single report, carrying the server's error for an unknown database, whose text keeps the
    // backquote inside the name.
    ASSERT_EQ(presenter->reports.size(), 1);
    EXPECT_EQ(presenter->reports.at(0).number(), 1049);
    EXPECT_TRUE(presenter->reports.at(0).description().contains(u"ot`ra"_qs))
        << presenter->reports.at(0).description().toStdString();
}

// --------------------------------------------------------------- CNNEXECUTE

TEST_F(Statements, CnnExecuteRunsConvertedStatements)
{
    // The conversion lower-cases names in code, as the expected columns below show, so the table
    // is registered under its lower-case name.
    dropAfterwards(u"tq_lib_ejecuta"_qs);
    QString create = u"CREATE TABLE TQ_LIB_Ejecuta (NombreCliente VARCHAR(20), Ciudad VARCHAR(20))"_qs;
    const QString asWritten = create;
    nk.CNNEXECUTE(cnn, create, byRef(0), byRef(0));
    // create goes in by reference but must come back as written, so the conversion works on a
    // copy.
    EXPECT_EQ(create, asWritten);
    EXPECT_TRUE(nk.ExisteTabla(cnn, u"tq_lib_ejecuta"_qs));
    EXPECT_EQ(columnsOf(u"tq_lib_ejecuta"_qs), (QStringList{u"nombrecliente"_qs, u"ciudad"_qs}));

    nk.CNNEXECUTE(cnn,
                  byRef(u"INSERT INTO tq_lib_ejecuta VALUES ('Ana', 'Lima'), ('Luis', 'Lima'), ('Eva', 'Quito')"_qs),
                  byRef(0), byRef(0));
    // -5 keeps an untouched value from passing: two of the three rows are in Lima.
    int affected = -5;
    nk.CNNEXECUTE(cnn, byRef(u"UPDATE tq_lib_ejecuta SET Ciudad = 'LIMA' WHERE Ciudad = 'Lima'"_qs), affected,
                  byRef(0));
    EXPECT_EQ(affected, 2);

    // Rows of a statement that returns any are read and dropped; the
    // connection stays usable.
    nk.CNNEXECUTE(cnn, byRef(u"SELECT * FROM tq_lib_ejecuta"_qs), byRef(0), byRef(0));
    Recordset rs = cnn.Execute(u"SELECT Ciudad FROM tq_lib_ejecuta WHERE NombreCliente = 'Ana'"_qs);
    ASSERT_FALSE(rs.Eof());
    // The literal kept its case through the conversion.
    EXPECT_EQ(rs.Fields(0).Value().toString(), u"LIMA"_qs);
    EXPECT_TRUE(presenter->reports.isEmpty());
}

TEST_F(Statements, CnnExecuteKeepsEveryLiteralByteForByte)
{
    dropAfterwards(u"tq_lib_valores"_qs);
    // The apostrophes in the comments and in the name must not pair with
    // those of the defaults.
    nk.CNNEXECUTE(cnn,
                  byRef(u"CREATE TABLE TQ_LIB_Valores (\n"
                        "  Id INT NOT NULL, -- customer's id\n"
                        "  Nota VARCHAR(100) DEFAULT 'XYZ', # it's the note\n"
                        "  `Cust's` VARCHAR(100) DEFAULT 'QRS Ñ' /* it's */\n"
                        ")"_qs),
                  byRef(0), byRef(0));
    struct Case {
        int id;
        QString values;
        QString nota;
        QString cust;
    };
    // Case 2 relies on the server reading \' as an apostrophe, case 7 on the server running the
    // executable comment's text, and case 8 on # and -- being plain characters inside a literal.
    const QList<Case> cases = {
        {1, u"(1, DEFAULT, DEFAULT)"_qs, u"XYZ"_qs, u"QRS Ñ"_qs},
        {2, u"(2, 'O\\'NEIL AND CO', 'X')"_qs, u"O'NEIL AND CO"_qs, u"X"_qs},
        {3, u"(3, '', \"It's ABC\")"_qs, u""_qs, u"It's ABC"_qs},
        {4, u"(4, 'Ann''S Café', \"Say \\\"HI\\\"\")"_qs, u"Ann'S Café"_qs, u"Say \"HI\""_qs},
        {5, u"(5, 'C:\\\\TEMP\\\\X', 'A  B')"_qs, u"C:\\TEMP\\X"_qs, u"A  B"_qs},
        {6, u"(6, /* it's */ 'ABC', -- it's\n 'DEF')"_qs, u"ABC"_qs, u"DEF"_qs},
        {7, u"(7, /*! 'Exec Ok', */ 'X')"_qs, u"Exec Ok"_qs, u"X"_qs},
        {8, u"(8, 'ÑANDÚ Über', '#NOT -- A COMMENT')"_qs, u"ÑANDÚ Über"_qs, u"#NOT -- A COMMENT"_qs},
    };
    for (const Case& c : cases) {
        nk.CNNEXECUTE(cnn, byRef(QString(u"INSERT INTO TQ_LIB_Valores (Id, Nota, `Cust's`) VALUES "_qs + c.values)), byRef(0),
                      byRef(0));
    }
    EXPECT_TRUE(presenter->reports.isEmpty());
    // The stored bytes, in hexadecimal so that nothing on the way back can
    // change them.
    const auto hex = [](const QString& value) { return QString::fromLatin1(value.toUtf8().toHex().toUpper()); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.values.toStdString());
        Recordset rs = cnn.Execute(u"SELECT HEX(Nota), HEX(`Cust's`) FROM tq_lib_valores WHERE Id = "_qs
                                   + QString::number(c.id));
        ASSERT_FALSE(rs.Eof());
        EXPECT_EQ(rs.Fields(0).Value().toString(), hex(c.nota));
        EXPECT_EQ(rs.Fields(1).Value().toString(), hex(c.cust));
    }
}

TEST_F(Statements, CnnExecuteConvertsOnAWebConnectionToo)
{
    std::optional<Connection> web = openWebConnection();
    if (!web)
        GTEST_SKIP() << "the driver refuses a DESCRIPTION key";
    dropAfterwards(u"tq_lib_web"_qs);
    // The conversion also applies here: the column comes back in lower case.
    nk.CNNEXECUTE(*web, byRef(u"CREATE TABLE tq_lib_web (NombreCliente INT)"_qs), byRef(0), byRef(0));
    EXPECT_EQ(columnsOf(u"tq_lib_web"_qs), QStringList{u"nombrecliente"_qs});
    EXPECT_TRUE(presenter->reports.isEmpty());
}

TEST_F(Statements, CnnExecuteShowsARefusedStatementWithTheServersError)
{
    struct Case {
        QString sql;
        int number;
    };
    // The expected numbers are the server's own error numbers for a missing table and for bad
    // syntax.
    for (const Case& c : {Case{u"SELECT * FROM tq_lib_noexiste"_qs, 1146}, Case{u"SELEC 1"_qs, 1064}}) {
        SCOPED_TRACE(c.sql.toStdString());
        presenter->reports.clear();
        // Retry sends the statement again, which fails a second time; Abort then ends it. This is
        // why each statement yields exactly two reports.
        answer({Answer::Retry, Answer::Abort});
        QString sql = c.sql;
        nk.CNNEXECUTE(cnn, sql, byRef(0), byRef(0));

        ASSERT_EQ(presenter->reports.size(), 2);
        for (const ErrorReport& report : presenter->reports) {
            EXPECT_EQ(report.line(), 0);
            EXPECT_EQ(report.number(), c.number);
            EXPECT_FALSE(report.description().isEmpty());
            EXPECT_EQ(report.comment(), QString());
            // The trace names the call with the masked connection string and the statement as
            // written.
            EXPECT_EQ(report.trace(),
                      QStringList{u"nkMySQL:CNNEXECUTE("_qs + masked(cnn) + u',' + c.sql + u')'});
            // The password read from cnn's connection string must appear in no line of the trace.
            EXPECT_FALSE(report.trace().join(QString()).contains(
                ConnectionString::value(cnn.ConnectionString(), u"PWD"_qs).value_or(u"?"_qs)));
        }
    }

    // With Ignore there is no second attempt, so one report stands, and its description names the
    // missing table.
    answer({Answer::Ignore});
    presenter->reports.clear();
    nk.CNNEXECUTE(cnn, byRef(u"SELECT * FROM tq_lib_noexiste"_qs), byRef(0), byRef(0));
    EXPECT_EQ(presenter->reports.size(), 1);
    EXPECT_TRUE(presenter->reports.at(0).description().contains(u"tq_lib_noexiste"_qs))
        << presenter->reports.at(0).description().toStdString();
}

// -------------------------------------------------------------------- Abrir

TEST_F(Statements, AbrirOpensReadOnlyOrUpdatableCursors)
{
    createTable(u"tq_lib_abrir"_qs, u"id INT, nombre VARCHAR(20)"_qs);
    TestServer::execute(cnn, u"INSERT INTO tq_lib_abrir VALUES (1, 'Ana'), (2, 'Luis')"_qs);
    struct Case {
        const char* label;
        bool writable;
        bool user;
        int cursorType;
        int lockType;
        int location;
    };
    // writable picks the pair of cursor type and lock type, and user picks the location. The
    // numbers are the values Recordset reports for each.
    const QList<Case> cases = {
        {"read-only", false, false, 3, 1, 2},
        {"read-only on the client", false, true, 3, 1, 3},
        {"updatable", true, false, 2, 3, 2},
        {"updatable on the client", true, true, 2, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Recordset rs;
        QString sql = u"SELECT Id, Nombre AS NombreCliente FROM tq_lib_abrir ORDER BY Id"_qs;
        bool writable = c.writable;
        bool user = c.user;
        // writable and user go in as variables, since Abrir takes them by reference.
        nk.Abrir(rs, sql, writable, user, cnn);
        ASSERT_FALSE(rs.isNothing());
        ASSERT_TRUE(rs.isOpen());
        EXPECT_EQ(rs.CursorType(), c.cursorType);
        EXPECT_EQ(rs.LockType(), c.lockType);
        EXPECT_EQ(rs.CursorLocation(), c.location);
        // The alias comes back in lower case, while the value 'Ana' keeps its case.
        EXPECT_EQ(rs.Fields(1).Name(), u"nombrecliente"_qs);
        EXPECT_EQ(rs.Fields(1).Value().toString(), u"Ana"_qs);
        EXPECT_EQ(rs.RecordCount(), 2);
    }
    EXPECT_TRUE(presenter->reports.isEmpty());
}

TEST_F(StatementsOffline, AbrirWithoutAConnectionFailsThroughTheProtocolAndLeavesAClosedRecordset)
{
    struct Case {
        const char* label;
        bool writable;
        int line;
    };
    // Each kind of recordset fails at a line number of its own, which the report carries.
    for (const Case& c : {Case{"updatable", true, 11700}, Case{"read-only", false, 12900}}) {
        SCOPED_TRACE(c.label);
        presenter->reports.clear();
        Recordset rs;
        QString sql = u"SELECT Nombre FROM Tq_Lib_Clientes"_qs;
        bool writable = c.writable;
        Connection nothing;
        // An empty Connection stands for no connection at all, and no server is needed.
        nk.Abrir(rs, sql, writable, byRef(false), nothing);
        ASSERT_EQ(presenter->reports.size(), 1);
        EXPECT_EQ(presenter->reports.at(0).line(), c.line);
        EXPECT_EQ(presenter->reports.at(0).comment(), u"SELECT Nombre FROM Tq_Lib_Clientes"_qs);
        // The recordset exists after the call, but it is left closed.
        EXPECT_FALSE(rs.isNothing());
        EXPECT_FALSE(rs.isOpen());
    }
}

TEST_F(Statements, AbrirOnAServerErrorReportsTheStatementAsWritten)
{
    Recordset rs;
    QString sql = u"SELECT * FROM TQ_LIB_NoExiste"_qs;
    nk.Abrir(rs, sql, byRef(false), byRef(false), cnn);
    ASSERT_EQ(presenter->reports.size(), 1);
    // The report carries the statement unconverted in its comment, so the user sees what was
    // written.
    EXPECT_EQ(presenter->reports.at(0).line(), 13000);
    EXPECT_EQ(presenter->reports.at(0).number(), 1146);
    EXPECT_EQ(presenter->reports.at(0).comment(), sql);
    EXPECT_FALSE(rs.isNothing());
    EXPECT_FALSE(rs.isOpen());
}

TEST_F(Statements, AbrirSendsTheStatementAsWrittenOnAWebConnection)
{
    std::optional<Connection> web = openWebConnection();
    if (!web)
        GTEST_SKIP() << "the driver refuses a DESCRIPTION key";
    for (const bool writable : {false, true}) {
        SCOPED_TRACE(writable);
        Recordset rs;
        QString sql = u"SELECT 'Ab' AS MiColumna"_qs;
        bool flag = writable;
        nk.Abrir(rs, sql, flag, byRef(false), *web);
        ASSERT_TRUE(rs.isOpen());
        // Nothing is converted on a web connection, so the alias keeps its mixed case for both
        // kinds of cursor.
        EXPECT_EQ(rs.Fields(0).Name(), u"MiColumna"_qs);
    }
    EXPECT_TRUE(presenter->reports.isEmpty());
}

// ------------------------------------------------------------ NKFile2String

TEST_F(StatementsOffline, NKFile2StringReadsTheFileWhole)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(u"script.sql"_qs);
    // Mixed CRLF and LF endings and trailing blank lines must come back unchanged. The content is
    // ASCII, so fromLatin1 gives the expected text.
    const QByteArray content = "CREATE TABLE a (x INT);\r\nCREATE TABLE b (y INT);\nfin\r\n\r\n";
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QString argument = path;
    EXPECT_EQ(nk.NKFile2String(argument), QString::fromLatin1(content));
    EXPECT_TRUE(box->shown.isEmpty());
}

TEST_F(StatementsOffline, NKFile2StringTellsTheUserWhenTheFileCannotBeRead)
{
    QTemporaryDir dir;
    QString path = dir.filePath(u"falta.sql"_qs);
    // A missing file yields an empty string and one message naming the path, not an error report.
    EXPECT_EQ(nk.NKFile2String(path), QString());
    ASSERT_EQ(box->shown.size(), 1);
    EXPECT_EQ(box->shown.at(0).caption, u"NKFile2String"_qs);
    EXPECT_EQ(box->shown.at(0).style, 0);
    EXPECT_TRUE(box->shown.at(0).text.contains(path)) << box->shown.at(0).text.toStdString();
    EXPECT_TRUE(presenter->reports.isEmpty());
}

TEST_F(StatementsOffline, NKFile2StringRefusesBytesThatAreNotTextNamingTheirLine)
{
    // The guard restores the locale's encoding even when an ASSERT leaves the test early.
    const auto backToTheLocale = qScopeGuard([] { TextEncoding::choose(QString()); });
    ASSERT_TRUE(TextEncoding::choose(u"UTF-8"_qs));
    QTemporaryDir dir;
    QString path = dir.filePath(u"latin1.sql"_qs);
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The byte that is not UTF-8 sits on the second line, after the first CRLF, and the
        // message must count lines that way.
        file.write("-- v\r\nCREATE TABLE t (n CHAR(3) DEFAULT 'A\xF1o');\r\n");
    }
    EXPECT_EQ(nk.NKFile2String(path), QString());
    ASSERT_EQ(box->shown.size(), 1);
    EXPECT_EQ(box->shown.at(0).caption, u"NKFile2String"_qs);
    EXPECT_EQ(box->shown.at(0).text, path + u": line 2: byte 0xf1 is not UTF-8 text"_qs);

    // The same file in the encoding it was written in.
    ASSERT_TRUE(TextEncoding::choose(u"ISO-8859-1"_qs));
    // Read as ISO-8859-1 the same bytes are text. No new message appears, so the count stays at
    // one.
    EXPECT_TRUE(nk.NKFile2String(path).contains(u"DEFAULT 'Año'"_qs));
    EXPECT_EQ(box->shown.size(), 1);
}

} // namespace

} // namespace Tasquel
