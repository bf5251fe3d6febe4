/*
 * Compares tasquel's call --by-name, which creates the nkMySQL object through a class registry,
 * with the ordinary linked call. The fixture writes the registry into a temporary folder and
 * points AUTOMATION_REGISTRY at it. Each test that expects the class to be found calls
 * registerLibrary before running the command. Exit codes, standard output and standard error of
 * the two runs must match.
 */
#include "CommandRun.h"

#include "tasquel/nkMySQL.h"
#include "tests/fixtures/TestServer.h"

#include <QDir>
#include <QFile>
#include <QMetaClassInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace Tasquel::Cli {

namespace {

// call --by-name against a class registry of the test's own, which the
// command inherits through AUTOMATION_REGISTRY.
class tasquelByName : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        qputenv("AUTOMATION_REGISTRY", registryFile().toLocal8Bit());
        // XDG_DATA_DIRS points inside the temporary folder, keeping data-directory lookups away
        // from the machine's own directories.
        qputenv("XDG_DATA_DIRS", folder_.filePath(QStringLiteral("system")).toLocal8Bit());
    }
    void TearDown() override
    {
        // Both variables are unset rather than restored, so they are absent after every test.
        qunsetenv("AUTOMATION_REGISTRY");
        qunsetenv("XDG_DATA_DIRS");
    }

    QString registryFile() const { return folder_.filePath(QStringLiteral("classes.ini")); }

    // Names the built library as the one serving nkMySQL, with the class's
    // own identifier.
    void registerLibrary() const
    {
        const QMetaObject& meta = nkMySQL::staticMetaObject;
        QFile file(registryFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The section name is nkMySQL's ProgId class-info value, with its ClassId beneath and the
        // build's TASQUEL_LIBRARY as the library. This relies on the class declaring both
        // class-info entries.
        file.write("[" + QByteArray(meta.classInfo(meta.indexOfClassInfo("ProgId")).value()) + "]\nClassId="
                   + meta.classInfo(meta.indexOfClassInfo("ClassId")).value() + "\nLibrary=" TASQUEL_LIBRARY "\n");
    }

    static QStringList byName(const QStringList& arguments)
    {
        return QStringList{"call", "--by-name"} + arguments;
    }

private:
    QTemporaryDir folder_;
};

} // namespace

TEST_F(tasquelByName, PrintsWhatTheLinkedClassPrints)
{
    registerLibrary();
    const QStringList calls[] = {
        {"GetToken", "a;b;c", ";"},
        {"GetToken", "a  b", " ", "true"},
        {"CONVERTIRSQL", "SELECT 1"},
        {"Texto", "@null"},
    };
    for (const QStringList& call : calls) {
        // The linked run takes the same arguments without --by-name and gives the reference
        // output.
        const CommandRun linked = CommandRun::tasquel(QStringList{"call"} + call);
        const CommandRun created = CommandRun::tasquel(byName(call));
        EXPECT_EQ(created.exitCode, linked.exitCode) << call.join(u' ').toStdString() << created.err.toStdString();
        EXPECT_EQ(created.out, linked.out) << call.join(u' ').toStdString();
        EXPECT_EQ(created.err, linked.err) << call.join(u' ').toStdString();
    }
}

TEST_F(tasquelByName, PassesConnectionsToTheCreatedObject)
{
    REQUIRE_TEST_SERVER();
    registerLibrary();
    const QStringList call{"--odbc", TestServer::connectionString(QStringLiteral("ventas")), "ExisteTabla",
                           "tq_cli_none"};
    const CommandRun created = CommandRun::tasquel(byName(call));
    EXPECT_EQ(created.exitCode, 0) << created.err.toStdString();
    EXPECT_EQ(created.json().value(QStringLiteral("result")), QJsonValue(false));
    // Only standard output is compared with the linked run here; the result must be false for the
    // table tq_cli_none.
    EXPECT_EQ(created.out, CommandRun::tasquel(QStringList{"call"} + call).out);
}

// The tool's own ending of a run, from inside the library, stays its own.
TEST_F(tasquelByName, StopsAtTheFirstFailureAsTheLinkedClassDoes)
{
    REQUIRE_TEST_SERVER();
    registerLibrary();
    // SELEC makes the statement fail on the server, and --on-error=stop must end both runs the
    // same way with status 1.
    const QStringList call{"--on-error=stop", "--odbc", TestServer::connectionString(QStringLiteral("ventas")),
                           "CNNEXECUTE", "SELEC 1"};
    const CommandRun created = CommandRun::tasquel(byName(call));
    const CommandRun linked = CommandRun::tasquel(QStringList{"call"} + call);
    EXPECT_EQ(created.exitCode, 1);
    EXPECT_EQ(created.exitCode, linked.exitCode);
    EXPECT_EQ(created.err, linked.err);
    EXPECT_EQ(created.out, linked.out);
}

TEST_F(tasquelByName, AClassNoRegistryNamesIsACommandFailure)
{
    // registerLibrary is not called, so the registry file does not exist. The run must then end
    // with status 2, and the message must name the ProgId it looked for.
    const CommandRun run = CommandRun::tasquel(byName({"GetToken", "a;b", ";"}));
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("tasquel: --by-name: error 429: "))) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("Tasquel.nkMySQL"))) << run.err.toStdString();
}

} // namespace Tasquel::Cli
