/*
 * Runs the tasquel update command against a database of each test's own and checks where the
 * connection string and password may come from: the command line, environment variables or
 * owner-only files. SetUp makes the database and writes a two-statement script. TearDown clears
 * the variables the tests set and drops the database. update() wraps the source options a test
 * picks between the command and the script. expectUpdated() holds the checks every accepted source
 * must pass: status 1, a summary of one change and one failure as the last line, and no password
 * on either stream.
 */
#include "CommandRun.h"

#include "tasquel/ConnectionString.h"
#include "tests/fixtures/TestServer.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace Tasquel::Cli {

namespace {

// ASSERT_TRUE ends only this helper on a failed open, not the calling test; permissions are set
// after the write, so the file ends with exactly the mode the test asks for.
void writeFile(const QString& path, const QByteArray& text, QFileDevice::Permissions permissions)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(text);
    file.setPermissions(permissions);
}

// Owner read and write, mode 600; adding ReadGroup gives 640 (owner 6, group 4, others 0), which
// the refusal test expects to be rejected.
const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Where the connection string and the password come from, and what the
// summary counts; each test works in a database of its own.
class tasquelConnectionSource : public ::testing::Test {
protected:
    void SetUp() override
    {
        REQUIRE_TEST_SERVER();
        ASSERT_TRUE(dir_.isValid());
        TestServer::createDatabase(database_);
        // The second CREATE names column id twice, so the server refuses it; under
        // --on-error=ignore the run goes on and counts it as the one failure.
        writeFile(script_, "-- tables\nCREATE TABLE buena (id int);\n\nCREATE TABLE mala (id int, id int);\n",
                  ownerOnly);
    }

    void TearDown() override
    {
        // The process environment outlives the test, so variables set here are removed before the
        // next test runs.
        qunsetenv("TQ_TEST_ODBC");
        qunsetenv("TQ_TEST_PASSWORD");
        // An empty connection string means there is no server, so there is no database to drop.
        if (!TestServer::connectionString().isEmpty())
            TestServer::dropDatabase(database_);
    }

    QString odbc() const { return TestServer::connectionString(database_); }
    QString password() const { return ConnectionString::value(odbc(), QStringLiteral("PWD")).value(); }
    QString withoutPassword() const
    {
        // Drops the PWD field with its semicolon: "UID=u;PWD=x;DATABASE=d" becomes
        // "UID=u;DATABASE=d", and a final "PWD=x" without a semicolon goes too.
        return QString(odbc()).remove(QRegularExpression(QStringLiteral("PWD=[^;]*;?")));
    }

    CommandRun update(const QStringList& options) const
    {
        // Source options sit between the command and the script, so the script path is always the
        // last word.
        return CommandRun::tasquel(QStringList{"update", "--on-error=ignore"} + options + QStringList{script_});
    }

    void expectUpdated(const CommandRun& run) const
    {
        // The second table is refused by the server (a column twice): it is
        // no change.
        EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
        // The `\n$` anchors the summary to the end of standard error; the statement count is left
        // open, while "1 change" is buena and "1 failure" is mala.
        EXPECT_TRUE(run.err.contains(QRegularExpression(QStringLiteral("update done: \\d+ statements sent, 1 change, "
                                                                       "1 failure reported\n$"))))
            << run.err.toStdString();
        EXPECT_FALSE(run.err.contains(password())) << "the password was printed";
        EXPECT_FALSE(run.out.contains(password())) << "the password was printed";
    }

    // A database of each test's own, so that tests may run side by side.
    const QString database_ = TestServer::databaseName(QStringLiteral("tq_src_"));
    QTemporaryDir dir_;
    const QString script_ = dir_.filePath(QStringLiteral("tablas.sql"));
};

} // namespace

TEST_F(tasquelConnectionSource, TheSummaryCountsOnlyChangesTheServerAccepted)
{
    expectUpdated(update({"--odbc", odbc()}));
}

TEST_F(tasquelConnectionSource, TheConnectionStringOrThePasswordComesFromTheEnvironmentOrAPrivateFile)
{
    const QString odbcFile = dir_.filePath(QStringLiteral("odbc"));
    const QString passwordFile = dir_.filePath(QStringLiteral("password"));
    writeFile(odbcFile, odbc().toUtf8() + "\n", ownerOnly);
    writeFile(passwordFile, password().toUtf8() + "\n", ownerOnly);
    qputenv("TQ_TEST_ODBC", odbc().toUtf8());
    qputenv("TQ_TEST_PASSWORD", password().toUtf8());
    // Whole string from a variable, whole string from a file, and a string without PWD with the
    // password from a variable or a file; the last puts --password-file before --odbc, so option
    // order is covered too. The files end in a newline, which must not become part of the value.
    const QStringList sources[] = {
        {"--odbc-env", "TQ_TEST_ODBC"},
        {"--odbc-file", odbcFile},
        {"--odbc", withoutPassword(), "--password-env", "TQ_TEST_PASSWORD"},
        {"--password-file", passwordFile, "--odbc", withoutPassword()},
    };
    for (const QStringList& source : sources) {
        SCOPED_TRACE(source.join(u' ').toStdString());
        // buena is dropped before each run, so every source has the same table to create and the
        // summary again reads one change.
        TestServer::execute(TestServer::open(database_), QStringLiteral("DROP TABLE IF EXISTS buena"));
        expectUpdated(update(source));
    }
}

TEST_F(tasquelConnectionSource, AFileOthersMayReadOrAMissingVariableIsRefused)
{
    const QString odbcFile = dir_.filePath(QStringLiteral("odbc"));
    // ReadGroup on top of owner-only gives mode 640, which the message must quote, along with the
    // chmod 600 that would cure it.
    writeFile(odbcFile, odbc().toUtf8(), ownerOnly | QFileDevice::ReadGroup);
    const CommandRun readable = update({"--odbc-file", odbcFile});
    EXPECT_EQ(readable.exitCode, 2);
    EXPECT_TRUE(readable.err.contains(QStringLiteral("may be read by other users (mode 640)")))
        << readable.err.toStdString();
    EXPECT_TRUE(readable.err.contains(QStringLiteral("chmod 600"))) << readable.err.toStdString();
    EXPECT_FALSE(readable.err.contains(password()));

    // No test sets TQ_TEST_UNSET, so the password source is missing and the command stops with
    // status 2 before connecting.
    const CommandRun unset = update({"--odbc", withoutPassword(), "--password-env", "TQ_TEST_UNSET"});
    EXPECT_EQ(unset.exitCode, 2);
    EXPECT_TRUE(unset.err.contains(QStringLiteral("TQ_TEST_UNSET is not set"))) << unset.err.toStdString();
}

} // namespace Tasquel::Cli
