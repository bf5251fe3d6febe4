/*
 * Runs the tasquel call command, which invokes a named method over one or more --odbc connections,
 * against the shared server's ventas and otra databases. It checks the JSON printed, the exit
 * status and the error report. Tests register the tables they make with dropAfterwards(), and
 * TearDown drops each one from both databases even when an assertion stopped the test early.
 * Helpers build the command line, read ExisteTabla's result and give the masked connection string,
 * the form every output must show in place of the password. One test without the fixture covers a
 * server that cannot be reached.
 */
#include "CommandRun.h"

#include "tasquel/ConnectionString.h"
#include "tests/fixtures/TestServer.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace Tasquel::Cli {

namespace {

// Calls against the private server; every table a test makes starts with
// tq_cli_ and is dropped afterwards, whatever the test left behind. Each
// test names its own tables, so that tests running side by side do not drop
// each other's.
class tasquelDatabaseCall : public ::testing::Test {
protected:
    void SetUp() override { REQUIRE_TEST_SERVER(); }

    void TearDown() override
    {
        if (TestServer::connectionString().isEmpty())
            return;
        // Every registered table is dropped in both databases, since CrearTabla copies into otra;
        // IF EXISTS makes a table absent from one of them harmless.
        for (const char* database : {"ventas", "otra"}) {
            const Connection connection = TestServer::open(database);
            for (const QString& table : tablesToDrop_)
                TestServer::execute(connection, QStringLiteral("DROP TABLE IF EXISTS %1").arg(table));
        }
    }

    // Drops `table` from both databases after the test.
    void dropAfterwards(const QString& table) { tablesToDrop_.append(table); }

    // The connection goes first, so the method name and its arguments always follow --odbc.
    static CommandRun call(const QStringList& arguments, const QString& database = QStringLiteral("ventas"))
    {
        return CommandRun::tasquel(QStringList{"call", "--odbc", TestServer::connectionString(database)}
                                   + arguments);
    }

    // Fails the calling test on a nonzero status, then returns only the JSON "result", which the
    // tests compare with true or false.
    static QJsonValue existeTabla(const QString& table, const QString& database = QStringLiteral("ventas"))
    {
        const CommandRun run = call({"ExisteTabla", table}, database);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        return run.json().value("result");
    }

    static QString password()
    {
        // value_or gives an empty string when PWD is absent; expectNoPassword then stops at its
        // ASSERT instead of passing, because every text contains the empty string.
        return ConnectionString::value(TestServer::connectionString(), "PWD").value_or(QString());
    }

    static QString masked(const QString& database = QStringLiteral("ventas"))
    {
        // The report for the unreachable server expects PWD's value shown as asterisks in this
        // form.
        return ConnectionString::masked(TestServer::connectionString(database));
    }

private:
    QStringList tablesToDrop_;
};

// Text that must never show a password: standard output and standard error.
void expectNoPassword(const CommandRun& run, const QString& password)
{
    ASSERT_FALSE(password.isEmpty());
    EXPECT_FALSE(run.out.contains(password)) << run.out.toStdString();
    EXPECT_FALSE(run.err.contains(password)) << run.err.toStdString();
}

} // namespace

TEST_F(tasquelDatabaseCall, ExisteTablaSeesATableMadeAndDroppedThroughTheCommand)
{
    // Registered before anything is made, so TearDown drops the table wherever the test stops.
    dropAfterwards("tq_cli_existe");
    EXPECT_EQ(existeTabla("tq_cli_existe"), QJsonValue(false));

    const CommandRun create = call({"CNNEXECUTE", "CREATE TABLE tq_cli_existe (id INT)"});
    EXPECT_EQ(create.exitCode, 0) << create.err.toStdString();
    // The JSON echoes each argument under its parameter name, here Conexion, and shows the
    // connection only in masked form.
    EXPECT_EQ(create.json().value("args").toObject().value("Conexion"), QJsonValue(masked()));
    expectNoPassword(create, password());

    const CommandRun insert = call({"CNNEXECUTE", "INSERT INTO tq_cli_existe VALUES (1), (2)"});
    // lReg carries the number of rows the insert touched: two values, so 2.
    EXPECT_EQ(insert.json().value("args").toObject().value("lReg"), QJsonValue(2));

    EXPECT_EQ(existeTabla("tq_cli_existe"), QJsonValue(true));
    // The lookup also finds a name qualified with its database and written in upper case.
    EXPECT_EQ(existeTabla("ventas.TQ_CLI_EXISTE"), QJsonValue(true));
    EXPECT_EQ(call({"CNNEXECUTE", "DROP TABLE tq_cli_existe"}).exitCode, 0);
    EXPECT_EQ(existeTabla("tq_cli_existe"), QJsonValue(false));
}

TEST_F(tasquelDatabaseCall, AFailingStatementIsReportedWithTheServersErrorAndTheTrace)
{
    // With --on-error=abort the failure is answered with Abort, which answers() must list as the
    // only answer.
    const CommandRun run = call({"--on-error=abort", "CNNEXECUTE", "INSERT INTO tq_cli_missing VALUES (1)"});
    EXPECT_EQ(run.exitCode, 1);
    // The report carries the line and the server's error number, the server's message, and a
    // numbered trace entry whose call shows the masked connection instead of the password.
    EXPECT_TRUE(run.err.contains("\nLinea(0)\nError(1146)\n")) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("tq_cli_missing' doesn't exist")) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("\n  1  nkMySQL:CNNEXECUTE(" + masked() + ",INSERT INTO tq_cli_missing VALUES (1))\n"))
        << run.err.toStdString();
    EXPECT_EQ(run.answers(), QStringList{"Abort"});
    expectNoPassword(run, password());
}

TEST_F(tasquelDatabaseCall, EachConnectionParameterTakesItsOwnOdbcAndObjectsAreLeftOut)
{
    dropAfterwards("tq_cli_origen");
    dropAfterwards("tq_cli_copia");
    TestServer::execute(TestServer::open(), "CREATE TABLE tq_cli_origen (id INT PRIMARY KEY, nombre VARCHAR(20))");
    // Two --odbc options fill the connection parameters in order: ventas becomes cnnOrigen and
    // otra becomes cnnDestino.
    const CommandRun copy = CommandRun::tasquel({"call", "--odbc", TestServer::connectionString("ventas"), "--odbc",
                                                 TestServer::connectionString("otra"), "CrearTabla", "tq_cli_origen",
                                                 "tq_cli_copia"});
    EXPECT_EQ(copy.exitCode, 0) << copy.err.toStdString();
    const QJsonObject args = copy.json().value("args").toObject();
    EXPECT_EQ(args.value("cnnOrigen"), QJsonValue(masked("ventas")));
    EXPECT_EQ(args.value("cnnDestino"), QJsonValue(masked("otra")));
    // The copy must exist only in the destination database, not the source.
    EXPECT_EQ(existeTabla("tq_cli_copia", "otra"), QJsonValue(true));
    EXPECT_EQ(existeTabla("tq_cli_copia", "ventas"), QJsonValue(false));

    // One --odbc serves every connection parameter; the recordset Abrir
    // fills has no text to show.
    const CommandRun open = call({"Abrir", "SELECT 1", "false", "false"});
    EXPECT_EQ(open.exitCode, 0) << open.err.toStdString();
    // compact() compares the whole object, so a null result and exactly these four arguments are
    // required, the recordset contributing nothing.
    EXPECT_EQ(compact(open.json()), compact(QJsonObject{
                                        {"result", QJsonValue()},
                                        {"args", QJsonObject{{"sSQL", "SELECT 1"},
                                                             {"bEscritura", false},
                                                             {"bUser", false},
                                                             {"cnnTMP", masked()}}},
                                    }));
}

TEST_F(tasquelDatabaseCall, AConnectionThatDoesNotOpenStopsTheCommandWithStatus2)
{
    QString wrongPassword = TestServer::connectionString();
    // Only PWD's value changes, so the server sees a right user with a wrong password.
    wrongPassword.replace(QRegularExpression("PWD=[^;]*"), "PWD=not-the-password");
    const CommandRun run = CommandRun::tasquel({"call", "--odbc", wrongPassword, "ExisteTabla", "x"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.startsWith("tasquel: cannot open the connection " + ConnectionString::masked(wrongPassword)))
        << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("error 1045: ")) << run.err.toStdString();
    // Neither the report nor the masked string may leak the wrong password.
    EXPECT_FALSE(run.err.contains("not-the-password"));
    EXPECT_EQ(run.out.toStdString(), "");
}

// Needs no server: nothing listens on port 1.
TEST(tasquelConnection, AnUnreachableServerStopsTheCommandWithStatus2)
{
    const QString unreachable = "DRIVER={MySQL};SERVER=127.0.0.1;PORT=1;DATABASE=ventas;UID=u;PWD=hunter2;";
    const CommandRun run = CommandRun::tasquel({"call", "--odbc", unreachable, "ExisteTabla", "x"});
    EXPECT_EQ(run.exitCode, 2);
    // Only the shape of the driver's error number is checked, sign included, since its value is
    // not fixed; the password must appear masked as asterisks.
    const QRegularExpression report("^tasquel: cannot open the connection .*PWD=\\*+;\n  error -?\\d+: ");
    EXPECT_TRUE(run.err.contains(report)) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains("hunter2"));
    EXPECT_EQ(run.out.toStdString(), "");
}

} // namespace Tasquel::Cli
