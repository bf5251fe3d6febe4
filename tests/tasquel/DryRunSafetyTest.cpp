#include "CommandRun.h"

#include "tasquel/Recordset.h"
#include "tests/fixtures/TestServer.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace Tasquel::Cli {

namespace {

// A dry run against a connection string that lets the driver run several
// statements in one text: a script line that carries a second statement
// must not reach the server, whether its table exists (the statement is
// then built under the scratch name, which a dry run lets through) or not.
class tasquelDryRunSafety : public ::testing::Test {
protected:
    void SetUp() override
    {
        REQUIRE_TEST_SERVER();
        TestServer::createDatabase(database_);
        execute("CREATE TABLE victim (id INT)");
        execute("INSERT INTO victim VALUES (1), (2), (3)");
        QFile file(script_);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("-- a table, and a statement riding along with it\r\n"
                   "CREATE TABLE t (id int); DROP TABLE victim;\r\n");
    }

    void TearDown() override
    {
        if (!TestServer::connectionString().isEmpty())
            TestServer::dropDatabase(database_);
    }

    void execute(const QString& sql) const { TestServer::execute(TestServer::open(database_), sql); }

    // The rows of victim; "no table" once it is gone.
    QStringList victimRows() const
    {
        QStringList rows;
        if (TestServer::open(database_).Execute(QStringLiteral("SHOW TABLES LIKE 'victim'")).Eof())
            return {QStringLiteral("no table")};
        Recordset rs = TestServer::open(database_).Execute(QStringLiteral("SELECT id FROM victim ORDER BY id"));
        for (; !rs.Eof(); rs.MoveNext())
            rows.append(rs.Fields(0).Value().toString());
        return rows;
    }

    QString multiStatementOdbc() const
    {
        QString odbc = TestServer::connectionString(database_);
        if (!odbc.endsWith(u';'))
            odbc += u';';
        return odbc + QStringLiteral("OPTION=67108864;");
    }

    const QString database_ = TestServer::databaseName(QStringLiteral("tq_dry_"));
    const QTemporaryDir dir_;
    const QString script_ = dir_.filePath(QStringLiteral("passenger.sql"));
};

} // namespace

TEST_F(tasquelDryRunSafety, ASecondStatementOnAScriptLineNeverRunsInADryRun)
{
    for (const bool tableExists : {false, true}) {
        for (const char* mode : {"--check", "--dry-run"}) {
            SCOPED_TRACE(std::string(mode) + (tableExists ? " with t existing" : " without t"));
            execute(tableExists ? "CREATE TABLE IF NOT EXISTS t (id INT)" : "DROP TABLE IF EXISTS t");
            const CommandRun run = CommandRun::tasquel({"update", "--odbc", multiStatementOdbc(), mode, script_});
            EXPECT_EQ(victimRows(), (QStringList{"1", "2", "3"})) << run.out.toStdString() << run.err.toStdString();
            EXPECT_TRUE(run.out.contains(QStringLiteral("drop table victim"), Qt::CaseInsensitive))
                << "the statement is shown as held back: " << run.out.toStdString();
        }
    }
}

} // namespace Tasquel::Cli
