#include "CommandRun.h"
#include "OwnServer.h"

#include "tasquel/Recordset.h"
#include "tasquel/ConnectionString.h"
#include "tests/fixtures/TestServer.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>

namespace Tasquel::Cli {

namespace {

// A script whose second table takes long to create: the run is in the
// middle of it when the test acts on the server or the connection.
QByteArray slowScript()
{
    QByteArray script = "-- tables\nCREATE TABLE primera (id int);\n\n"
                        "CREATE TABLE lenta AS SELECT SLEEP(20) AS espera;\n";
    for (int i = 0; i < 30; ++i)
        script += "\nCREATE TABLE despues_" + QByteArray::number(i) + " (id int);\n";
    return script;
}

void writeFile(const QString& path, const QByteArray& text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(text);
}

// tasquel update running in the background with --echo-sql, so that the test
// sees when the slow statement has been sent.
class BackgroundUpdate {
public:
    BackgroundUpdate(const QString& odbc, const QString& script, const QStringList& options = {})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        process_.setProcessEnvironment(environment);
        process_.start(QStringLiteral(TASQUEL_BINARY),
                       QStringList{"update", "--odbc", odbc, "--echo-sql"} + options + QStringList{script});
        process_.closeWriteChannel();
    }

    // Waits until the slow statement has been sent.
    bool reachedTheSlowStatement()
    {
        const QDeadlineTimer deadline(60000);
        while (!out_.contains("sleep(20)") && !deadline.hasExpired()) {
            process_.waitForReadyRead(200);
            out_ += process_.readAllStandardOutput();
        }
        // The statement is printed just before it goes out.
        QThread::msleep(500);
        return out_.contains("sleep(20)");
    }

    // Waits for the end; the bound only keeps a hanging run from hanging the test.
    CommandRun finish()
    {
        CommandRun run;
        if (!process_.waitForFinished(120000)) {
            ADD_FAILURE() << "tasquel did not end";
            process_.kill();
            process_.waitForFinished();
            return run;
        }
        run.exitCode = process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
        run.out = QString::fromUtf8(out_ + process_.readAllStandardOutput());
        run.err = QString::fromUtf8(process_.readAllStandardError());
        return run;
    }

private:
    QProcess process_;
    QByteArray out_;
};

// One report of the stop, with the driver's number and text, and nothing of
// the library's failure reports for the tables that follow.
void expectOneReport(const CommandRun& run, const char* reason, const char* driverText)
{
    EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
    EXPECT_EQ(run.err.count(QStringLiteral(" stopped: ")), 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QString::fromUtf8(reason))) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QString::fromUtf8(driverText))) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains(QStringLiteral("Trace:"))) << run.err.toStdString();
    EXPECT_FALSE(run.out.contains(QStringLiteral("despues_"))) << "went on after the loss";
}

// A server of the test's own, which the test may kill or stop.
class OwnServerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        REQUIRE_TEST_SERVER();
        server_.start();
        odbc_ = server_.odbc();
        pid_ = server_.pid();
    }

    void TearDown() override
    {
        if (pid_ > 0)
            ::kill(pid_, SIGCONT);
        server_.stop();
    }

    QString script() const
    {
        const QString path = server_.filePath(QStringLiteral("lenta.sql"));
        writeFile(path, slowScript());
        return path;
    }

    OwnServer server_;
    QString odbc_;
    pid_t pid_ = 0;
};

} // namespace

TEST_F(OwnServerTest, AKilledServerEndsTheUpdateWithOneReport)
{
    BackgroundUpdate update(odbc_, script(), {"--on-error=retry"});
    ASSERT_TRUE(update.reachedTheSlowStatement());
    ::kill(pid_, SIGKILL);
    expectOneReport(update.finish(), "the connection to the server was lost", "error 2013 (SQLSTATE 08S01)");
}

TEST_F(OwnServerTest, AStoppedServerEndsTheUpdateAtTheReadTimeoutWithOneReport)
{
    BackgroundUpdate update(odbc_, script(), {"--read-timeout", "3", "--on-error=ignore"});
    ASSERT_TRUE(update.reachedTheSlowStatement());
    ::kill(pid_, SIGSTOP);
    const CommandRun run = update.finish();
    expectOneReport(run, "the server did not answer in time", "Lost connection to server during query");
    EXPECT_TRUE(run.err.contains(QStringLiteral("read timeout of 3 seconds"))) << run.err.toStdString();
}

TEST_F(OwnServerTest, AServerStoppedBeforeTheRunFailsAtTheConnectTimeout)
{
    ::kill(pid_, SIGSTOP);
    const CommandRun run = CommandRun::tasquel({"update", "--odbc", odbc_, "--connect-timeout", "2", script()});
    EXPECT_EQ(run.exitCode, 2) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("no answer within the connect timeout of 2 seconds")))
        << run.err.toStdString();
    EXPECT_FALSE(run.err.contains(ConnectionString::value(odbc_, QStringLiteral("PWD")).value()));
}

// The shared server: only a connection of the test's own run is killed.
class ConnectionKilledTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        REQUIRE_TEST_SERVER();
        TestServer::createDatabase(database_);
    }
    void TearDown() override
    {
        if (!TestServer::connectionString().isEmpty())
            TestServer::dropDatabase(database_);
    }

    const QString database_ = TestServer::databaseName(QStringLiteral("tq_kill_"));
};

TEST_F(ConnectionKilledTest, KillOnTheServerEndsTheUpdateWithTheDriversText)
{
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lenta.sql"));
    writeFile(path, slowScript());
    BackgroundUpdate update(TestServer::connectionString(database_), path, {"--on-error=retry"});
    ASSERT_TRUE(update.reachedTheSlowStatement());
    const Connection watcher = TestServer::open();
    QString id;
    for (const QDeadlineTimer deadline(30000); id.isEmpty() && !deadline.hasExpired(); QThread::msleep(100)) {
        Recordset rs = Connection(watcher).Execute(QStringLiteral(
            "SELECT ID FROM information_schema.PROCESSLIST WHERE INFO LIKE 'create table lenta%'"));
        id = rs.Eof() ? QString() : rs.Fields(0).Value().toString();
    }
    ASSERT_FALSE(id.isEmpty()) << "the slow statement never ran";
    TestServer::execute(watcher, QStringLiteral("KILL ") + id);
    expectOneReport(update.finish(), "the connection to the server was lost", "Lost connection to server during query");
}

} // namespace Tasquel::Cli
