/*
 * Checks that tasquel, run against a server whose table names compare by case, stops with status 2
 * before changing anything when the script or the database holds a table name with capitals, and
 * runs as usual when every name is lower case. Each test starts its own server from
 * `caseSensitive()` and opens a connection of its own to look at the tables. `script` writes the
 * SQL into the server's folder, and `tables` gives the sorted list that each case compares before
 * and after the run.
 */
#include "CommandRun.h"
#include "OwnServer.h"

#include "tasquel/Recordset.h"
#include "tests/fixtures/TestServer.h"

#include <QFile>
#include <gtest/gtest.h>

namespace Tasquel::Cli {

namespace {

// The one setting handed to the test's own server; the 0 matches the "lower_case_table_names=0"
// that the refusal message names.
QProcessEnvironment caseSensitive()
{
    QProcessEnvironment settings;
    settings.insert(QStringLiteral("TASQUEL_DB_LOWER_CASE_TABLE_NAMES"), QStringLiteral("0"));
    return settings;
}

// A server that compares table names by case, as Linux servers do unless
// told otherwise; the library sends its table names in lower case.
class CaseSensitiveServerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        REQUIRE_TEST_SERVER();
        server_.start();
        // A fatal failure while starting the server ends SetUp here, so no connection is tried
        // against a server that never came up.
        ASSERT_FALSE(HasFatalFailure());
        connection_ = Connection::create();
        connection_.Open(server_.odbc());
    }

    void TearDown() override { server_.stop(); }

    void execute(const QString& sql) { TestServer::execute(connection_, sql); }

    QStringList tables()
    {
        QStringList names;
        for (Recordset rs = connection_.Execute(QStringLiteral("SHOW TABLES")); !rs.Eof(); rs.MoveNext())
            names += rs.Fields(0).Value().toString();
        // Sorted, so comparisons do not depend on the order in which SHOW TABLES lists the names.
        names.sort();
        return names;
    }

    QString script(const QByteArray& text) const
    {
        const QString path = server_.filePath(QStringLiteral("script.sql"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // Every script begins with a comment line ahead of the given text.
        file.write("-- tables\n" + text);
        return path;
    }

    OwnServer server_{caseSensitive()};
    Connection connection_;
};

} // namespace

TEST_F(CaseSensitiveServerTest, CapitalsInTheScriptOrTheDatabaseStopTheRunBeforeAnyChange)
{
    struct PreflightCase {
        const char* existing;
        QStringList command;
        const char* named;
    };
    const QString mixedScript = script("CREATE TABLE nueva (id INT);\n\nCREATE TABLE Clientes (id INT);\n");
    const PreflightCase cases[] = {
        {nullptr, {"update", mixedScript}, "  in the script: Clientes\n"},
        {nullptr, {"update", "--check", mixedScript}, "  in the script: Clientes\n"},
        {nullptr, {"create", "--sql", "CREATE TABLE `Nueva` (id INT)"}, "  in the script: Nueva\n"},
        {"CREATE TABLE Pedidos (id INT)", {"create", "--sql", "CREATE TABLE nueva (id INT)"},
         "  in the database: Pedidos\n"},
    };
    for (const PreflightCase& c : cases) {
        SCOPED_TRACE(c.command.join(u' ').toStdString());
        // Pedidos is dropped at the start of every case, so only the fourth case finds it in the
        // database; the other three must stop on the script alone.
        execute("DROP TABLE IF EXISTS Pedidos");
        if (c.existing)
            execute(QString::fromLatin1(c.existing));
        const QStringList before = tables();
        // The subcommand stays first and --odbc follows it, so {"update", "--check", mixedScript}
        // runs as update --odbc <server> --check mixedScript.
        const CommandRun run =
            CommandRun::tasquel(QStringList{c.command.first(), "--odbc", server_.odbc()} + c.command.mid(1));
        EXPECT_EQ(run.exitCode, 2) << run.err.toStdString();
        EXPECT_TRUE(run.err.startsWith("tasquel: the server compares table names by case "
                                       "(lower_case_table_names=0)"))
            << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromLatin1(c.named))) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains("set lower_case_table_names=1 on the server")) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains("give the tables lower-case names")) << run.err.toStdString();
        // An unchanged table list also shows that nueva, which comes before Clientes in
        // mixedScript, was not created before the stop.
        EXPECT_EQ(tables(), before);
    }
}

TEST_F(CaseSensitiveServerTest, LowerCaseNamesRunAsUsual)
{
    const CommandRun run = CommandRun::tasquel(
        {"update", "--odbc", server_.odbc(), script("CREATE TABLE nueva (id INT);\n\nCREATE TABLE otra (id INT);\n")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(tables(), QStringList({"nueva", "otra"}));
}

} // namespace Tasquel::Cli
