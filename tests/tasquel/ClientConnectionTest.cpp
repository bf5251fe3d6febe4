/*
 * Checks each way of naming the server: host and port, socket, URL, ODBC form and the ~/.my.cnf
 * option file. It also checks the refusals for bad ports and URLs, passwords on the command line,
 * option files that others may read, and prompts without a terminal. Each test gets a fresh
 * database and a temporary HOME that holds the script and any option file. The password reaches
 * runs through TQ_TEST_PASSWORD, taken in SetUp from the PWD key of the test server's connection
 * string. Success is judged by the script's table existing, and both checkers require the password
 * never to appear on standard error.
 */
#include "CommandRun.h"

#include "tasquel/Recordset.h"
#include "tasquel/ConnectionString.h"
#include "tests/fixtures/TestServer.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

namespace Tasquel::Cli {

namespace {

// The client options, the URL and the option file each name the private
// server; every run gets a HOME of its own, so only the test's ~/.my.cnf is
// read, and works in a database of its own.
class tasquelClientConnection : public ::testing::Test {
protected:
    void SetUp() override
    {
        REQUIRE_TEST_SERVER();
        ASSERT_TRUE(home_.isValid());
        TestServer::createDatabase(database_);
        QFile script(script_);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // Every successful run creates clientes, so its presence is how expectCreated tells that a
        // run reached the right database.
        script.write("-- the table every run creates\nCREATE TABLE clientes (id int);\n");
        // Set in this process's environment, which runEnvironment copies into every child run;
        // TearDown removes it again.
        qputenv("TQ_TEST_PASSWORD", password().toUtf8());
    }

    void TearDown() override
    {
        qunsetenv("TQ_TEST_PASSWORD");
        if (!TestServer::connectionString().isEmpty())
            TestServer::dropDatabase(database_);
    }

    static QString key(const char* name)
    {
        // A key that is missing from the connection string gives an empty string.
        return ConnectionString::value(TestServer::connectionString(), QLatin1String(name)).value_or(QString());
    }
    static QString user() { return key("UID"); }
    static QString password() { return key("PWD"); }
    static QString port() { return qEnvironmentVariable("TASQUEL_TEST_PORT"); }
    static QString socket() { return qEnvironmentVariable("TASQUEL_TEST_SOCKET"); }

    void writeOptionFile(const QByteArray& text, QFileDevice::Permissions permissions) const
    {
        QFile file(home_.filePath(QStringLiteral(".my.cnf")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        // Permissions are set after writing, and tests vary them because tasquel refuses a
        // password from a file that others may read.
        file.setPermissions(permissions);
    }
    QByteArray clientSection(const QString& database) const
    {
        // Besides the [client] values, the text holds a [mysqld] section with its own port, a bare
        // no-auto-rehash option, a quoted user and a trailing # comment, so a run that succeeds
        // shows the reader copes with each.
        return QStringLiteral("[mysqld]\nport=1\n\n[client]\nno-auto-rehash\nhost = 127.0.0.1\nport = %1\nuser = \"%2\"\n"
                              "password = %3\ndatabase = %4  # where the tests work\n")
            .arg(port(), user(), password(), database)
            .toUtf8();
    }

    CommandRun update(const QStringList& options) const
    {
        // The script path always comes last, after the given options.
        return CommandRun::tasquelAtHome(home_.path(), QStringList{"update"} + options + QStringList{script_});
    }

    // The run opened the database and created the script's table there.
    void expectCreated(const CommandRun& run) const
    {
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_FALSE(run.err.contains(password())) << run.err.toStdString();
        EXPECT_TRUE(hasTable(QStringLiteral("clientes")));
    }

    bool hasTable(const QString& table) const
    {
        return !TestServer::open(database_).Execute(QStringLiteral("SHOW TABLES LIKE '%1'").arg(table)).Eof();
    }

    void expectUsageError(const CommandRun& run, const char* message) const
    {
        EXPECT_EQ(run.exitCode, 2) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QLatin1String(message))) << run.err.toStdString();
        // Only checked when there is a password, because QString::contains with an empty string is
        // always true.
        if (!password().isEmpty()) {
            EXPECT_FALSE(run.err.contains(password())) << run.err.toStdString();
        }
    }

    QTemporaryDir home_;
    // A database of each test's own, so that tests may run side by side.
    const QString database_ = TestServer::databaseName(QStringLiteral("tq_cc_"));
    // Initialised after home_, which is declared first, so the temporary directory already exists
    // when the path is built.
    const QString script_ = home_.filePath(QStringLiteral("clientes.sql"));
};

TEST_F(tasquelClientConnection, EachCommandLineFormOpensTheServer)
{
    // The URL form spells each underscore as %5F, so "tq_cc_x" becomes "tq%5Fcc%5Fx" and tasquel
    // must decode the path to find the database.
    const QString encodedDatabase = QString(database_).replace(u'_', QLatin1String("%5F"));
    const QList<QStringList> forms = {
        {"--host", "127.0.0.1", "--port", port(), "--user", user(), "--database", database_},
        // localhost with a port: TCP, as the MariaDB client does it.
        {"--host=localhost", "--port=" + port(), "--user=" + user(), "--database=" + database_},
        {"--socket", socket(), "--user", user(), "--database", database_},
        {"--url", "mysql://" + user() + "@127.0.0.1:" + port() + "/" + encodedDatabase},
        {"--odbc", "mariadb://" + user() + "@localhost:" + port() + "/" + database_},
    };
    for (const QStringList& form : forms) {
        SCOPED_TRACE(form.join(u' ').toStdString());
        // Dropped before each form, so the table found afterwards was made by that form's run and
        // not left over from an earlier one.
        TestServer::execute(TestServer::open(), QStringLiteral("DROP TABLE IF EXISTS %1.clientes").arg(database_));
        expectCreated(update(form + QStringList{"--password-env", "TQ_TEST_PASSWORD"}));
    }
}

TEST_F(tasquelClientConnection, OptionFileNamesTheServerAndTheCommandLineWins)
{
    // The option file names a database "not_this_one", so the table appearing in database_ proves
    // that --database on the command line overrode it.
    writeOptionFile(clientSection(QStringLiteral("not_this_one")), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    expectCreated(update({"--database", database_}));
}

TEST_F(tasquelClientConnection, SyncTakesItsServersFromTheOptionFileOrAUrl)
{
    writeOptionFile(clientSection(database_), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    TestServer::execute(TestServer::open(database_), QStringLiteral("CREATE TABLE origen (id int, nombre char(20))"));
    const QString destination = "mysql://" + user() + "@127.0.0.1:" + port() + "/" + database_;
    const QList<QStringList> forms = {
        {},
        {"--odbc", TestServer::connectionString(database_), "--dest-odbc", destination, "--password-env",
         "TQ_TEST_PASSWORD"},
    };
    for (const QStringList& form : forms) {
        SCOPED_TRACE(form.join(u' ').toStdString());
        TestServer::execute(TestServer::open(), QStringLiteral("DROP TABLE IF EXISTS %1.destino").arg(database_));
        const CommandRun run =
            CommandRun::tasquelAtHome(home_.path(), QStringList{"sync"} + form + QStringList{"origen", "destino"});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_TRUE(hasTable(QStringLiteral("destino")));
    }
}

TEST_F(tasquelClientConnection, OptionFileOthersMayReadGivesNoPassword)
{
    writeOptionFile(clientSection(database_), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
    // With a file that others may read, taking the password from it is refused with a chmod 600
    // hint.
    expectUsageError(update({}), "chmod 600");
    // Without its password, or without the file, it does not stand in the way.
    expectCreated(update({"--password-env", "TQ_TEST_PASSWORD"}));
    // Dropped between the two runs, so the second expectCreated sees a table made anew by the
    // --no-defaults run.
    TestServer::execute(TestServer::open(), QStringLiteral("DROP TABLE %1.clientes").arg(database_));
    expectCreated(update({"--no-defaults", "--socket", socket(), "--user", user(), "--database", database_,
                          "--password-env", "TQ_TEST_PASSWORD"}));
}

TEST_F(tasquelClientConnection, NoDefaultsReadsNoOptionFile)
{
    writeOptionFile(clientSection(database_), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // With the option file ignored, nothing names a server, and the error points at --odbc.
    const CommandRun run = update({"--no-defaults"});
    EXPECT_EQ(run.exitCode, 2) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QLatin1String("--odbc"))) << run.err.toStdString();
}

TEST_F(tasquelClientConnection, PasswordPromptAsksOnTheTerminalWithoutEcho)
{
    const QStringList options = {"update", "--host", "127.0.0.1", "--port", port(), "--user", user(),
                                 "--database", database_, "--password-prompt", script_};
    // The password is typed only once "password: " shows; the terminal must then show the prompt
    // but never echo the password.
    const CommandRun run = CommandRun::tasquelTyping(home_.path(), options, "password: ", password().toUtf8() + '\n');
    EXPECT_TRUE(run.terminal.contains(QLatin1String("Enter password: "))) << run.terminal.toStdString();
    EXPECT_FALSE(run.terminal.contains(password())) << run.terminal.toStdString();
    expectCreated(run);
}

TEST_F(tasquelClientConnection, PasswordPromptWithoutTerminalIsRefused)
{
    // Run through tasquelAtHome, not on a pseudo-terminal, so the prompt must be refused instead
    // of waiting for input.
    expectUsageError(update({"--host", "127.0.0.1", "--password-prompt"}), "no terminal");
}

TEST_F(tasquelClientConnection, UrlPasswordOnlyOutsideTheCommandLine)
{
    const QString url = "mysql://" + user() + ":" + QUrl::toPercentEncoding(password()) + "@127.0.0.1:" + port()
                        + "/" + database_;
    // A URL that carries a password is refused on --url and --odbc alike; the same URL passed
    // through the environment with --odbc-env is accepted.
    expectUsageError(update({"--url", url}), "--password-env");
    expectUsageError(update({"--odbc", url}), "--password-env");
    qputenv("TQ_TEST_URL", url.toUtf8());
    expectCreated(update({"--odbc-env", "TQ_TEST_URL"}));
    qunsetenv("TQ_TEST_URL");
}

TEST_F(tasquelClientConnection, BadPortOrUrlIsAUsageError)
{
    // The cases cover a password on the command line, port 0, a letter in "33o6", 70000 above the
    // highest port, a non-mysql scheme, a port of 99999 in the URL, and a path with two segments.
    const struct {
        QStringList options;
        const char* message;
    } cases[] = {
        {{"--host", "127.0.0.1", "--password", "secreto"}, "--password-prompt"},
        {{"--host", "127.0.0.1", "--port", "0"}, "not a port"},
        {{"--host", "127.0.0.1", "--port", "33o6"}, "not a port"},
        {{"--host", "127.0.0.1", "--port", "70000"}, "not a port"},
        {{"--url", "http://127.0.0.1/ventas"}, "not a mysql:// or mariadb:// URL"},
        {{"--url", "mysql://127.0.0.1:99999/ventas"}, "not a mysql:// or mariadb:// URL"},
        {{"--url", "mysql://127.0.0.1/ventas/otra"}, "more than one database"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options.join(u' ').toStdString());
        expectUsageError(update(c.options), c.message);
    }
    // A port in the option file is checked as strictly as one on the command line.
    writeOptionFile("[client]\nport=tres\n", QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    expectUsageError(update({}), "not a port");
}

TEST_F(tasquelClientConnection, ValuesAreBracedAndThePasswordMasked)
{
    // The database name and password contain ; and }. In the echoed connection string,
    // "no;such}db" must come out braced with its } doubled, as {no;such}}db}, and the password
    // must not show.
    qputenv("TQ_TEST_PASSWORD", "p;w}x");
    const CommandRun run = update({"--no-defaults", "--host", "127.0.0.1", "--port", port(), "--user", user(),
                                   "--database", "no;such}db", "--password-env", "TQ_TEST_PASSWORD"});
    EXPECT_EQ(run.exitCode, 2) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QLatin1String("DATABASE={no;such}}db}"))) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains(QLatin1String("p;w"))) << run.err.toStdString();
}

} // namespace

} // namespace Tasquel::Cli
