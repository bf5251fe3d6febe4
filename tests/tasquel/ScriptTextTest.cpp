/*
 * Tests how update and create read script files: in the locale's code page or in the encoding
 * given by --encoding, as UTF-16 when the file starts with a byte order mark, and stopping with
 * the line named when the bytes are not text. They also cover reporting the statements the library
 * skips, and refusing a script that holds nothing to run. The fixture makes a database for each
 * test, writes each script to a scratch file, runs the tool as a separate process through
 * CommandRun, and reads the result back with SHOW TABLES and SHOW FIELDS. The exit statuses
 * checked are 0 for success, 2 for a refusal before anything is sent, and 4 for a script that was
 * not run whole.
 */
#include "CommandRun.h"

#include "tasquel/Recordset.h"
#include "tests/fixtures/PrivateLocale.h"
#include "tests/fixtures/ScratchFiles.h"
#include "tests/fixtures/TestServer.h"

#include <QStringEncoder>
#include <gtest/gtest.h>

namespace Tasquel::Cli {

namespace {

// How update and create read their files: in the encoding the user's text is
// in, and saying what of it they will not run. Each test has a database of
// its own.
class tasquelScriptText : public ::testing::Test {
protected:
    void SetUp() override
    {
        REQUIRE_TEST_SERVER();
        TestServer::createDatabase(database_);
    }

    void TearDown() override
    {
        // An empty shared connection string means there is no server, so TearDown drops nothing
        // and does not try to connect.
        if (!TestServer::connectionString().isEmpty())
            TestServer::dropDatabase(database_);
    }

    // Returns the path of a new scratch file holding exactly these bytes, so tests can pass it to
    // the tool as FILE.
    QString script(const QByteArray& bytes) { return files_.write(bytes); }

    // `command` on the test's database, e.g. ("update", {"--check", FILE}).
    CommandRun run(const QString& command, const QStringList& rest) const
    {
        // The command word comes first, then the connection to this test's database, then the
        // test's own options and files.
        return CommandRun::tasquel(QStringList{command, "--odbc", TestServer::connectionString(database_)} + rest);
    }

    QStringList column(const QString& sql, int index) const
    {
        // Reads the given zero-based column of every row as text, in the order the server returns
        // the rows.
        Recordset rs = TestServer::open(database_).Execute(sql);
        QStringList values;
        for (; !rs.Eof(); rs.MoveNext())
            values.append(rs.Fields(index).Value().toString());
        return values;
    }

    void execute(const QString& sql) const { TestServer::execute(TestServer::open(database_), sql); }
    QStringList tables() const { return column(QStringLiteral("SHOW TABLES"), 0); }
    QString defaultOf(const QString& table) const
    {
        // SHOW FIELDS puts Default in column 4, and value(0) takes the first row only, so this is
        // the default of the table's first column; it is empty when there are no rows.
        return column(QStringLiteral("SHOW FIELDS FROM ") + table, 4).value(0);
    }

private:
    const QString database_ = TestServer::databaseName(QStringLiteral("tq_txt_"));
    ScratchFiles files_;
};

const QByteArray windows1252Script = "-- ventas\r\nCREATE TABLE t (n VARCHAR(10) NOT NULL DEFAULT 'A\xF1o');\r\n";

TEST_F(tasquelScriptText, AWindows1252ScriptIsReadInTheLocalesCodePageOrInTheEncodingGiven)
{
    const QString file = script(windows1252Script);
    {
        // No --encoding is given inside this block, so the expected "Año" can only come from the
        // code page of the locale set here.
        const PrivateLocale spanish(QStringLiteral("es_ES"), QStringLiteral("CP1252"));
        ASSERT_EQ(spanish.error(), QString());
        const CommandRun created = run("update", {file});
        EXPECT_EQ(created.exitCode, 0) << created.err.toStdString();
        EXPECT_EQ(defaultOf("t"), QStringLiteral("Año"));
    }
    // Through the change of an existing table this time, in whatever locale
    // the tests run.
    execute(QStringLiteral("ALTER TABLE t ALTER n SET DEFAULT 'x'"));
    // The default was first set to 'x', so getting "Año" back proves that this second read,
    // outside the Spanish locale, decoded the byte through --encoding.
    const CommandRun changed = run("update", {"--encoding", "windows-1252", file});
    EXPECT_EQ(changed.exitCode, 0) << changed.err.toStdString();
    EXPECT_EQ(defaultOf("t"), QStringLiteral("Año"));

    // create --file reads through the same reader.
    const QString statement = script(QByteArray(windows1252Script).replace("TABLE t", "TABLE u"));
    // Uses the "--encoding=value" form and table u, so the create does not collide with the table
    // t made above.
    const CommandRun single = run("create", {"--file", statement, "--encoding=windows-1252"});
    EXPECT_EQ(single.exitCode, 0) << single.err.toStdString();
    EXPECT_EQ(defaultOf("u"), QStringLiteral("Año"));
}

TEST_F(tasquelScriptText, AUtf16ScriptWithAByteOrderMarkCreatesItsTables)
{
    // No --encoding is passed for this file, so the tool has to recognise UTF-16LE from the byte
    // order mark alone.
    QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    const QByteArray bytes = utf16(QStringLiteral("-- ventas\r\nCREATE TABLE a (n VARCHAR(10) DEFAULT 'Año');\r\n"
                                                  "\r\nCREATE TABLE b (id INT);\r\n"));
    const CommandRun created = run("update", {script(bytes)});
    EXPECT_EQ(created.exitCode, 0) << created.err.toStdString();
    // SHOW TABLES returns names sorted, and both statements must have run for a and b to appear.
    EXPECT_EQ(tables(), (QStringList{"a", "b"}));
    EXPECT_EQ(defaultOf("a"), QStringLiteral("Año"));
}

TEST_F(tasquelScriptText, BytesThatAreNotTextStopTheRunNamingTheirLine)
{
    QByteArray binary;
    for (int i = 0; i < 512; ++i)
        binary.append(char(i % 256));
    const struct {
        const char* name;
        QString command;
        QStringList options;
        QByteArray bytes;
        QString says;
    } cases[] = {
        {"update", "update", {}, windows1252Script, "line 2: byte 0xf1 is not UTF-8 text"},
        {"create --file", "create", {"--file"}, windows1252Script, "line 2: byte 0xf1 is not UTF-8 text"},
        {"a binary file", "update", {}, binary, "line 2: byte 0x80 is not UTF-8 text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = script(c.bytes);
        // Naming UTF-8 makes the read strict, and --echo-sql would print any statement sent, so
        // the empty standard output below shows that nothing reached the server.
        const QStringList options{"--encoding", "UTF-8", "--echo-sql"};
        const CommandRun refused = run(c.command, options + c.options + QStringList{file});
        EXPECT_EQ(refused.exitCode, 2);
        EXPECT_TRUE(refused.err.contains(file + ": " + c.says + "\n")) << refused.err.toStdString();
        EXPECT_EQ(refused.out.toStdString(), "");
    }
    // One check after the loop covers all three cases, because each of them must stop before any
    // CREATE TABLE runs.
    EXPECT_EQ(tables(), QStringList());
}

// The library skips these statements as it always has; the tool says so
// before it starts, and its status says the script was not run whole.
const QByteArray skippingScript = "CREATE TABLE a (x INT);\n"
                                  "-- c\n"
                                  "  CREATE TABLE b (x INT);\n"
                                  "\n"
                                  "-- runs\n"
                                  "CREATE TABLE c (x INT);\n"
                                  "\n"
                                  "CREATE INDEX i ON c (x);\n"
                                  ";\n"
                                  "\n"
                                  "CREATE TABLE d (x INT);\n";

TEST_F(tasquelScriptText, EachSkippedCreateIsReportedWithItsLineAndTheRunFails)
{
    const QString file = script(skippingScript);
    const QString reported[] = {file + ":1: CREATE not run: ", file + ":3: CREATE not run: ",
                                file + ":8: CREATE not run: only CREATE TABLE statements are run",
                                file + ":11: CREATE not run: "};
    // A check that finds differences as well still says the script is wrong.
    for (const QStringList& options : {QStringList{"--check"}, QStringList{}}) {
        SCOPED_TRACE(options.join(u' ').toStdString());
        const CommandRun skipped = run("update", options + QStringList{file});
        EXPECT_EQ(skipped.exitCode, 4) << skipped.err.toStdString();
        qsizetype at = 0;
        for (const QString& line : reported) {
            const qsizetype found = skipped.err.indexOf("tasquel: " + line, at);
            // indexOf returns -1 when a report is missing or appears only before the previous one,
            // and the test fails there. The max keeps the search position from moving back in that
            // case.
            EXPECT_GE(found, at) << "no '" << line.toStdString() << "' in order in:\n" << skipped.err.toStdString();
            at = std::max(at, found);
        }
        // The exact count rules out reports beyond the four listed.
        EXPECT_EQ(skipped.err.count(" CREATE not run: "), 4) << skipped.err.toStdString();
    }
    EXPECT_EQ(tables(), QStringList{"c"});
}

TEST_F(tasquelScriptText, AScriptWithNothingToRunIsAnErrorBeforeAnythingIsSent)
{
    QByteArray binary;
    for (int i = 0; i < 512; ++i)
        binary.append(char((i * 37) % 256));
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"empty", ""},
        {"comments only", "-- nothing yet\n# really\n"},
        {"binary, in an 8-bit code page", binary},
        {"only skipped text", "CREATE TABLE a (x INT);\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = script(c.bytes);
        const CommandRun refused = run("update", {"--encoding", "ISO-8859-1", "--echo-sql", file});
        EXPECT_EQ(refused.exitCode, 2);
        // endsWith leaves room for skip reports printed before the refusal.
        EXPECT_TRUE(refused.err.endsWith("tasquel: " + file + " holds no CREATE TABLE statement to run\n"))
            << refused.err.toStdString();
        EXPECT_EQ(refused.out.toStdString(), "");
    }
    EXPECT_EQ(tables(), QStringList());
}

// A plain TEST, with no fixture and no database, since each case is expected to stop at argument
// checking with status 2.
TEST(tasquelScriptTextUsage, AnUnknownEncodingAndAnEncodingForNoFileAreUsageErrors)
{
    const struct {
        QStringList arguments;
        const char* says;
    } cases[] = {
        {{"update", "--odbc", "DSN=a", "--encoding", "klingon", "f.sql"}, "--encoding: unknown encoding 'klingon'"},
        {{"create", "--odbc", "DSN=a", "--encoding=", "--file", "f.sql"}, "--encoding: unknown encoding ''"},
        {{"create", "--odbc", "DSN=a", "--encoding", "UTF-8", "--sql", "x"},
         "create takes --encoding only with a file to read"},
        {{"sync", "--odbc", "DSN=a", "--encoding", "UTF-8", "a", "b"}, "sync takes --encoding only with a file"},
        {{"update", "--odbc", "DSN=a", "--encoding", "UTF-8", "--encoding", "UTF-8", "f.sql"},
         "--encoding given twice"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const CommandRun run = CommandRun::tasquel(c.arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("tasquel: ") + c.says)) << run.err.toStdString();
    }
}

} // namespace

} // namespace Tasquel::Cli
