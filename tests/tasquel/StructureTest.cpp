/*
 * Tests the structure commands update, create, sync and copy by running the tool as a child
 * process through CommandRun against the shared test server. Each result is checked from the exit
 * status, the printed output and the database read back through Recordset. The fixture makes two
 * databases for each test in SetUp and drops them in TearDown: the test's own, and a destination
 * named after it for sync and copy. The free helpers split standard output into statements, each
 * ending with a line that holds only a semicolon, and pick out the statements printed with the
 * held-back mark of a dry run or check. The exit statuses checked are 0 for success, 1 for a
 * failure while running, 2 for a refusal before running and 3 for a check that found differences.
 */
#include "CommandRun.h"

#include "tasquel/Recordset.h"
#include "tasquel/ConnectionString.h"
#include "tests/fixtures/TestServer.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace Tasquel::Cli {

namespace {

// The tests expect this script to create clientes, productos and pedidos on an empty database.
const QString firstScript = QStringLiteral(TASQUEL_EXAMPLES_DIR "/ventas-v1.sql");
// The tests expect this script to add pedidos_lineas and to change the three tables of the first
// script.
const QString secondScript = QStringLiteral(TASQUEL_EXAMPLES_DIR "/ventas-v2.sql");
// The first line of every statement a dry run or check prints without sending it; heldBack strips
// it off again.
const QString heldBackMark = QStringLiteral("-- not sent (dry run)\n");

// The statements of --echo-sql or of a dry run, as a script splits them.
QStringList statements(const QString& out)
{
    // SkipEmptyParts drops the empty piece after the final terminator. For example, "a\n;\nb\n;\n"
    // gives {"a", "b"}, and an output with no statements gives an empty list.
    return out.split(QStringLiteral("\n;\n"), Qt::SkipEmptyParts);
}

// The statements printed as held back, without their mark.
QStringList heldBack(const QString& out)
{
    QStringList held;
    for (const QString& statement : statements(out)) {
        // The statements without the mark are the ones actually sent.
        if (statement.startsWith(heldBackMark))
            held.append(statement.mid(heldBackMark.size()));
    }
    return held;
}

bool anyStartsWith(const QStringList& statements, const QString& start)
{
    // Gives false for an empty list, so a test fails when nothing at all was printed.
    return std::any_of(statements.begin(), statements.end(),
                       [&](const QString& statement) { return statement.startsWith(start); });
}

void writeFile(const QString& path, const QByteArray& text)
{
    QFile file(path);
    // A failed open records a fatal failure but returns only from this helper; the calling test
    // goes on to run the tool.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(text);
}

// The structure commands against the private server. Each test has a
// database of its own, and a second one to copy and sync into, made empty
// before and dropped after, so that tests may run side by side.
class tasquelStructure : public ::testing::Test {
protected:
    void SetUp() override
    {
        REQUIRE_TEST_SERVER();
        for (const QString& database : {database_, destination_})
            TestServer::createDatabase(database);
    }

    void TearDown() override
    {
        // With no shared connection string no server is configured, so the drops are skipped
        // rather than attempted.
        if (TestServer::connectionString().isEmpty())
            return;
        for (const QString& database : {database_, destination_})
            TestServer::dropDatabase(database);
    }

    QString odbc() const { return TestServer::connectionString(database_); }
    QString destinationOdbc() const { return TestServer::connectionString(destination_); }

    CommandRun structure(const QString& command, const QStringList& rest) const
    {
        return CommandRun::tasquel(QStringList{command, "--odbc", odbc()} + rest);
    }

    CommandRun update(const QString& script, const QStringList& options = {}) const
    {
        return structure("update", options + QStringList{script});
    }

    void execute(const QString& sql, const QString& database = {}) const
    {
        // An empty database name means the test's own database; tests pass destination_ to work on
        // the other one.
        TestServer::execute(TestServer::open(database.isEmpty() ? database_ : database), sql);
    }

    QStringList rows(const QString& sql, int column = 0, const QString& database = {}) const
    {
        // Each row gives one string, taken from the zero-based column asked for.
        Recordset rs = TestServer::open(database.isEmpty() ? database_ : database).Execute(sql);
        QStringList values;
        for (; !rs.Eof(); rs.MoveNext())
            values.append(rs.Fields(column).Value().toString());
        return values;
    }

    QStringList tables(const QString& database = {}) const { return rows("SHOW TABLES", 0, database); }

    // SHOW CREATE TABLE's text; empty when there is no such table.
    QString definition(const QString& table, const QString& database = {}) const
    {
        const QString in = database.isEmpty() ? database_ : database;
        // SHOW TABLES is checked first so that a missing table gives an empty string instead of a
        // failing query. Column 1 of SHOW CREATE TABLE is the CREATE text.
        if (!tables(in).contains(table))
            return QString();
        return rows(QStringLiteral("SHOW CREATE TABLE ") + table, 1, in).value(0);
    }

    // Every table of the test's database and its definition.
    QMap<QString, QString> snapshot() const
    {
        // QMap keeps the names sorted, so two snapshots compare equal only when they have the same
        // tables with the same definitions.
        QMap<QString, QString> definitions;
        for (const QString& table : tables())
            definitions.insert(table, definition(table));
        return definitions;
    }

    const QString database_ = TestServer::databaseName(QStringLiteral("tq_cli_"));
    // Derived from the per-test name, so tests running side by side never share a destination.
    const QString destination_ = database_ + QStringLiteral("_b");
};

} // namespace

TEST_F(tasquelStructure, UpdateBringsTheTablesOfTheFirstScriptToTheSecondKeepingTheirRows)
{
    const CommandRun first = update(firstScript);
    EXPECT_EQ(first.exitCode, 0) << first.err.toStdString();
    EXPECT_EQ(tables(), (QStringList{"clientes", "pedidos", "productos"}));
    // Without --echo-sql nothing but the summary is printed.
    EXPECT_EQ(first.out.toStdString(), "");
    // The pattern is anchored at both ends with one newline, so standard error must be exactly the
    // summary line. The 3 changes are the three tables created.
    EXPECT_TRUE(first.err.contains(QRegularExpression("^tasquel: update done: \\d+ statements sent, 3 changes\n$")))
        << first.err.toStdString();

    // A row added before the second script, so the test can check that altering the table kept it.
    execute("INSERT INTO clientes (nombre, email) VALUES ('Ana', 'ana@example.com')");
    const CommandRun second = update(secondScript);
    EXPECT_EQ(second.exitCode, 0) << second.err.toStdString();
    EXPECT_EQ(tables(), (QStringList{"clientes", "pedidos", "pedidos_lineas", "productos"}));
    // Fragments of SHOW CREATE TABLE text, in the server's own formatting, that the second script
    // must leave in each table.
    const std::pair<const char*, const char*> expected[] = {
        {"clientes", "`nombre` varchar(80) NOT NULL DEFAULT ''"},
        {"clientes", "`telefono` varchar(20) DEFAULT NULL"},
        {"clientes", "`notas` varchar(200) NOT NULL DEFAULT 'sin notas, por ahora'"},
        {"clientes", "UNIQUE KEY `idx_email` (`email`)"},
        {"clientes", "KEY `idx_ciudad_nombre` (`ciudad`,`nombre`)"},
        {"productos", "`precio` decimal(12,2) NOT NULL"},
        {"productos", "`stock` int(11) NOT NULL"},
        {"productos", "UNIQUE KEY `idx_codigo` (`codigo`)"},
        {"productos", "FULLTEXT KEY `ft_descripcion` (`descripcion`)"},
        {"pedidos", "enum('nuevo','pagado','enviado','anulado')"},
        {"pedidos", "`total` decimal(12,2) NOT NULL"},
        {"pedidos_lineas", "KEY `idx_pedido` (`id_pedidos`,`id_productos`)"},
    };
    for (const auto& [table, part] : expected)
        EXPECT_TRUE(definition(table).contains(part)) << table << " lacks " << part;
    EXPECT_EQ(rows("SELECT nombre FROM clientes"), QStringList{"Ana"});

    // The same script again finds nothing to change.
    const QMap<QString, QString> updated = snapshot();
    // A snapshot taken before this run, compared after it, shows that the "0 changes" summary also
    // means nothing was touched.
    const CommandRun again = update(secondScript);
    EXPECT_EQ(again.exitCode, 0) << again.err.toStdString();
    EXPECT_TRUE(again.err.endsWith(" statements sent, 0 changes\n")) << again.err.toStdString();
    EXPECT_EQ(snapshot(), updated);
}

TEST_F(tasquelStructure, CheckExits3WhenTheDatabaseDiffersAndChangesNothing)
{
    ASSERT_EQ(update(firstScript).exitCode, 0);
    const QMap<QString, QString> before = snapshot();

    // --check exits 3 and sends no change, yet prints every change it would have made as held
    // back.
    const CommandRun drift = update(secondScript, {"--check"});
    EXPECT_EQ(drift.exitCode, 3) << drift.err.toStdString();
    // Not a column nor an index changed, and the scratch table is gone.
    EXPECT_EQ(snapshot(), before);
    const QStringList held = heldBack(drift.out);
    EXPECT_TRUE(anyStartsWith(held, "alter table `clientes` change `nombre`")) << drift.out.toStdString();
    EXPECT_TRUE(anyStartsWith(held, "alter table `productos` add fulltext key")) << drift.out.toStdString();
    EXPECT_TRUE(anyStartsWith(held, "create table pedidos_lineas (")) << drift.out.toStdString();
    // Without --echo-sql only what was held back is printed.
    EXPECT_EQ(held.size(), statements(drift.out).size());
    // The count in the summary must equal the number of statements printed as held back.
    EXPECT_TRUE(drift.err.endsWith(QString(", %1 held back (check: the database differs)\n").arg(held.size())))
        << drift.err.toStdString();

    ASSERT_EQ(update(secondScript).exitCode, 0);
    // After a real update the same check finds nothing, which means status 0, empty output and "no
    // differences".
    const CommandRun inStep = update(secondScript, {"--check"});
    EXPECT_EQ(inStep.exitCode, 0) << inStep.err.toStdString();
    EXPECT_EQ(inStep.out.toStdString(), "");
    EXPECT_TRUE(inStep.err.endsWith(", 0 held back (check: no differences)\n")) << inStep.err.toStdString();
}

TEST_F(tasquelStructure, AFailureDuringACheckOutranksTheDifferences)
{
    execute("CREATE TABLE existente (id INT)");
    const QTemporaryDir dir;
    const QString script = dir.filePath("roto.sql");
    // The new table is a difference that is held back, and the broken definition of an existing
    // table makes the server fail.
    writeFile(script, "-- a new table: a difference\n"
                      "CREATE TABLE nueva (id INT);\n"
                      "-- an existing table, written wrongly\n"
                      "CREATE TABLE existente (id INT, nope NOPE);\n");
    const CommandRun run = update(script, {"--check", "--on-error=abort"});
    // Status 1 rather than 3, so a failure outranks the differences found in the same check.
    EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
    EXPECT_TRUE(anyStartsWith(heldBack(run.out), "create table nueva")) << run.out.toStdString();
    EXPECT_EQ(run.answers().value(0), "Abort") << run.err.toStdString();
    // nueva was only held back and was never created.
    EXPECT_EQ(tables(), QStringList{"existente"});
}

// Copying a table that is not there fails at its first read; each Ignore
// then fails the loop's next read the same way, so a fixed Ignore must give
// up rather than run for ever.
TEST_F(tasquelStructure, AFixedIgnoreGivesUpOnAFailureThatKeepsComingBack)
{
    // The source table does not exist, so every read fails. Expects the tool to stop after 100
    // ignores in a row, with one Abort and exit 1.
    const CommandRun run = structure("copy", {"--on-error=ignore", "no_such_table", "copia"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("ignored 100 times in a row; giving up")) << run.err.right(400).toStdString();
    EXPECT_EQ(run.answers().count("Abort"), 1);
    EXPECT_FALSE(tables().contains("copia"));
}

TEST_F(tasquelStructure, EchoSqlPrintsEveryStatementSentEachEndedByALineWithASemicolon)
{
    ASSERT_EQ(update(firstScript).exitCode, 0);
    const CommandRun run = update(secondScript, {"--echo-sql"});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The last statement also ends with the terminator line, and CR characters from the scripts
    // are not echoed.
    EXPECT_TRUE(run.out.endsWith("\n;\n"));
    EXPECT_FALSE(run.out.contains(u'\r'));
    const QStringList sent = statements(run.out);
    // The number in the summary equals the number of statements printed, so every statement sent
    // is echoed, reads included.
    EXPECT_TRUE(run.err.startsWith(QString("tasquel: update done: %1 statements sent, ").arg(sent.size())))
        << run.err.toStdString();
    EXPECT_TRUE(sent.contains("show tables from `" + database_ + "`"));
    EXPECT_TRUE(anyStartsWith(sent, "alter table `clientes` change `nombre` `nombre` varchar(80) not null default ''"));
    EXPECT_TRUE(anyStartsWith(sent, "alter table `clientes` drop key `idx_email`, add unique key `idx_email`"));
    // A statement written over several lines keeps them.
    const auto scratch = std::find_if(sent.begin(), sent.end(), [](const QString& statement) {
        return statement.startsWith("create table __temporal (\n");
    });
    ASSERT_NE(scratch, sent.end()) << run.out.toStdString();
    EXPECT_TRUE(scratch->contains("\n primary key (id),\n")) << scratch->toStdString();
    // Without a dry run nothing is held back.
    EXPECT_FALSE(run.out.contains(heldBackMark));
}

TEST_F(tasquelStructure, ADryRunOnAnEmptyDatabaseHoldsBackTheCreateTablesAndCreatesNothing)
{
    // On an empty database every CREATE TABLE is a change, so a dry run holds all three back.
    const CommandRun run = update(firstScript, {"--dry-run", "--echo-sql"});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(tables(), QStringList());
    const QStringList held = heldBack(run.out);
    ASSERT_EQ(held.size(), 3) << run.out.toStdString();
    // Held-back statements follow script order (clientes, productos, pedidos), while tables()
    // would list them alphabetically.
    EXPECT_TRUE(held.at(0).startsWith("create table clientes (\n"));
    EXPECT_TRUE(held.at(1).startsWith("create table productos (\n"));
    EXPECT_TRUE(held.at(2).startsWith("create table pedidos (\n"));
    // What only reads is still sent, and printed unmarked.
    EXPECT_TRUE(statements(run.out).contains("show tables from `" + database_ + "`"));
    EXPECT_TRUE(run.err.endsWith(", 3 held back (dry run)\n")) << run.err.toStdString();
}

TEST_F(tasquelStructure, AMissingScriptStopsTheUpdateWithStatus2)
{
    const QTemporaryDir dir;
    const QString missing = dir.filePath("none.sql");
    // The library's message for the missing file is checked, and standard output stays empty.
    const CommandRun run = update(missing);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains("Archivo " + missing + ", no existe\n")) << run.err.toStdString();
    EXPECT_EQ(run.out.toStdString(), "");
}

TEST_F(tasquelStructure, AConnectionThatDoesNotOpenStopsEveryStructureCommandWithStatus2)
{
    QString wrong = odbc();
    // Only the password is replaced, so the server itself is reached and refuses the login with
    // error 1045, access denied.
    wrong.replace(QRegularExpression("PWD=[^;]*"), "PWD=not-the-password");
    const QStringList cases[] = {
        {"update", "--odbc", wrong, firstScript},
        {"create", "--odbc", wrong, "--sql", "CREATE TABLE nueva (id INT)"},
        {"sync", "--odbc", wrong, "a", "b"},
        {"copy", "--odbc", wrong, "a", "b"},
        {"copy", "--odbc", odbc(), "--dest-odbc", wrong, "a", "b"},
    };
    for (const QStringList& arguments : cases) {
        SCOPED_TRACE(arguments.first().toStdString());
        const CommandRun run = CommandRun::tasquel(arguments);
        EXPECT_EQ(run.exitCode, 2);
        // The message shows the connection as ConnectionString::masked writes it, and the next
        // checks require that the password text never appears.
        EXPECT_TRUE(run.err.startsWith("tasquel: cannot open the connection " + ConnectionString::masked(wrong)))
            << run.err.toStdString();
        EXPECT_TRUE(run.err.contains("error 1045: ")) << run.err.toStdString();
        EXPECT_FALSE(run.err.contains("not-the-password"));
        EXPECT_EQ(run.out.toStdString(), "");
    }
    // None of the five runs may leave a table behind.
    EXPECT_EQ(tables(), QStringList());
}

TEST_F(tasquelStructure, CreateMakesANewTableAndAddsColumnsToAnExistingOne)
{
    const CommandRun created =
        structure("create", {"--sql", "CREATE TABLE articulos (id INT NOT NULL, nombre VARCHAR(20) NOT NULL "
                                      "DEFAULT '', PRIMARY KEY (id)) ENGINE=MyISAM"});
    EXPECT_EQ(created.exitCode, 0) << created.err.toStdString();
    EXPECT_EQ(tables(), QStringList{"articulos"});
    execute("INSERT INTO articulos VALUES (1, 'mesa')");

    // With --file the whole file is the one statement.
    const QTemporaryDir dir;
    const QString file = dir.filePath("articulos.sql");
    // The same table with nombre widened to 40 and a new column peso, so create must alter the
    // existing table instead of replacing it.
    writeFile(file, "CREATE TABLE articulos (\n"
                    "  id INT NOT NULL,\n"
                    "  nombre VARCHAR(40) NOT NULL DEFAULT '',\n"
                    "  peso INT NOT NULL DEFAULT '0',\n"
                    "  PRIMARY KEY (id)\n"
                    ") ENGINE=MyISAM;\n");
    const CommandRun extended = structure("create", {"--file", file, "--echo-sql"});
    EXPECT_EQ(extended.exitCode, 0) << extended.err.toStdString();
    EXPECT_TRUE(anyStartsWith(statements(extended.out), "alter table `articulos` ")) << extended.out.toStdString();
    EXPECT_TRUE(definition("articulos").contains("`nombre` varchar(40) NOT NULL DEFAULT ''"));
    // The server shows DEFAULT '0' on an INT column as DEFAULT 0, and the row inserted earlier
    // must survive the alter.
    EXPECT_TRUE(definition("articulos").contains("`peso` int(11) NOT NULL DEFAULT 0"));
    EXPECT_EQ(rows("SELECT nombre FROM articulos WHERE id = 1"), QStringList{"mesa"});
    EXPECT_EQ(tables(), QStringList{"articulos"});
}

// The second table names a column it does not have; stop ends the run
// there, which is also what a run with nobody to ask does, while abort ends
// only the failing step.
TEST_F(tasquelStructure, StopEndsTheRunAtTheFirstFailureWithNothingSentAfterIt)
{
    const QTemporaryDir dir;
    const QString script = dir.filePath("rota.sql");
    // segunda's KEY names a column it lacks, so the server refuses the second statement. primera
    // runs before it and tercera after it.
    writeFile(script, "-- tables\n"
                      "CREATE TABLE primera (id INT);\n\n"
                      "CREATE TABLE segunda (id INT, KEY k (nope));\n\n"
                      "CREATE TABLE tercera (id INT);\n");
    struct StopCase {
        QStringList options;
        bool stops;
    };
    // An explicit stop, no option at all (expected to behave like stop), and abort, which goes on
    // to tercera.
    const StopCase cases[] = {{{"--on-error=stop"}, true}, {{}, true}, {{"--on-error=abort"}, false}};
    for (const StopCase& c : cases) {
        SCOPED_TRACE(c.options.join(u' ').toStdString());
        // Clears what an earlier case made, so each case starts with no tables; segunda is never
        // created.
        execute("DROP TABLE IF EXISTS primera, tercera");
        const CommandRun run = update(script, c.options + QStringList{"--echo-sql"});
        EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
        // Exactly one trace, for segunda's failure only.
        EXPECT_EQ(run.err.count("Trace:"), 1) << run.err.toStdString();
        EXPECT_EQ(run.err.contains("tasquel: update stopped at its first failure (--on-error=stop)\n"), c.stops)
            << run.err.toStdString();
        EXPECT_EQ(run.out.contains("tercera"), !c.stops) << run.out.toStdString();
        // Each case is checked against the table list it should leave: only primera under stop,
        // primera and tercera under abort.
        EXPECT_EQ(tables(), c.stops ? QStringList{"primera"} : QStringList({"primera", "tercera"}));
        EXPECT_EQ(run.answers(), c.stops ? QStringList() : QStringList{"Abort"});
    }
}

// The library would run any statement (an UPDATE rewrites every row) and
// report it as a table created; the tool refuses before anything is sent.
TEST_F(tasquelStructure, CreateRefusesAnythingButOneCreateTable)
{
    execute("CREATE TABLE existente (id INT)");
    execute("INSERT INTO existente VALUES (1)");
    struct RefusalCase {
        QString statement;
        QString named;
    };
    // Each case pairs a statement with the text that names it in the refusal. The fourth case
    // expects the comments to be removed from the quoted statement.
    const RefusalCase cases[] = {
        {"UPDATE existente SET id = 2", "but got: 'UPDATE existente SET id = 2'"},
        {"DROP TABLE existente", "but got: 'DROP TABLE existente'"},
        {"CREATE INDEX i ON existente (id)", "but got: 'CREATE INDEX i ON existente (id)'"},
        {"-- a comment first\n/* and another */ DELETE FROM existente", "but got: 'DELETE FROM existente'"},
        {"CREATE TABLE otra (id INT); DROP TABLE existente", "but got more than one: 'CREATE TABLE otra"},
        {"-- only a comment\n", "but got no statement"},
    };
    const QTemporaryDir dir;
    const QString file = dir.filePath("sentencia.sql");
    for (const RefusalCase& c : cases) {
        // The same text is written to a file, so each case is tried through both --sql and --file.
        writeFile(file, c.statement.toUtf8());
        for (const QStringList& given : {QStringList{"--sql", c.statement}, QStringList{"--file", file}}) {
            SCOPED_TRACE((given.first() + u' ' + c.statement).toStdString());
            const CommandRun run = structure("create", given + QStringList{"--echo-sql"});
            // Exit 2, empty standard output despite --echo-sql, and the row left as 1 below, all
            // show that nothing was sent.
            EXPECT_EQ(run.exitCode, 2);
            EXPECT_TRUE(run.err.startsWith("tasquel: create takes one CREATE TABLE statement, "))
                << run.err.toStdString();
            EXPECT_TRUE(run.err.contains(c.named)) << run.err.toStdString();
            EXPECT_EQ(run.out.toStdString(), "");
        }
    }
    EXPECT_EQ(tables(), QStringList{"existente"});
    EXPECT_EQ(rows("SELECT id FROM existente"), QStringList{"1"});

    // A leading comment, lower case and a trailing semicolon are still accepted as one CREATE
    // TABLE.
    const CommandRun commented = structure("create", {"--sql", "/* new */ create table otra (id INT);"});
    EXPECT_EQ(commented.exitCode, 0) << commented.err.toStdString();
    EXPECT_EQ(tables(), QStringList({"existente", "otra"}));
}

// The library reads the database to change from the connection string; the
// tool says so in English beside the library's own message.
TEST_F(tasquelStructure, AConnectionStringWithoutDatabaseIsNamedAsTheCause)
{
    QString withoutDatabase;
    // Rebuilds the connection string from its pairs as "key=value;", keeping every key except
    // DATABASE in any letter case.
    for (const ConnectionString::Pair& pair : ConnectionString::parse(odbc())) {
        if (pair.key.compare("DATABASE", Qt::CaseInsensitive) != 0)
            withoutDatabase += pair.key + u'=' + pair.value + u';';
    }
    const CommandRun run =
        CommandRun::tasquel({"create", "--odbc", withoutDatabase, "--sql", "CREATE TABLE nueva (id INT)"});
    // Status 1, so this failure comes from the run rather than from argument checking. The tool's
    // English line must appear next to the library's Spanish one.
    EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("tasquel: create: the connection string names no DATABASE")) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("DATABASE, no se encontro en")) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains("Answer: OK")) << run.err.toStdString();
}

TEST_F(tasquelStructure, AMissingScriptAndADirectoryAreToldApart)
{
    const QTemporaryDir dir;
    const QString missing = dir.filePath("none.sql");
    const CommandRun none = update(missing);
    // A missing path and a directory get different messages; both must exit non-zero and create
    // nothing.
    EXPECT_TRUE(none.err.contains(QStringLiteral("tasquel: update: the file '%1' does not exist\n").arg(missing)))
        << none.err.toStdString();
    const CommandRun directory = update(dir.path());
    EXPECT_TRUE(directory.err.contains(QStringLiteral("tasquel: update: '%1' is a directory, not a file\n")
                                           .arg(dir.path())))
        << directory.err.toStdString();
    for (const CommandRun& run : {none, directory})
        EXPECT_NE(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(tables(), QStringList());
}

TEST_F(tasquelStructure, SyncAndCopyWorkOnOneConnectionAndFromOneToAnother)
{
    struct TableCase {
        const char* command;
        bool toAnotherDatabase;
        bool destinationExists;
    };
    // copy makes a new destination table. sync is given one that exists with only an id column,
    // and must add nombre and its key.
    const TableCase cases[] = {
        {"copy", false, false},
        {"copy", true, false},
        {"sync", false, true},
        {"sync", true, true},
    };
    execute("CREATE TABLE origen (id INT NOT NULL, nombre VARCHAR(20) NOT NULL DEFAULT '', PRIMARY KEY (id), "
            "KEY idx_nombre (nombre)) ENGINE=MyISAM");
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const TableCase& c = cases[i];
        SCOPED_TRACE(std::string(c.command) + (c.toAnotherDatabase ? " to another database" : " on one"));
        const QString target = c.toAnotherDatabase ? destination_ : database_;
        // Every case uses the same origen, so each gets its own destination, destino_0 to
        // destino_3, and no case finds a table left by an earlier one.
        const QString table = QStringLiteral("destino_%1").arg(i);
        if (c.destinationExists)
            execute(QStringLiteral("CREATE TABLE %1 (id INT NOT NULL, PRIMARY KEY (id)) ENGINE=MyISAM").arg(table),
                    target);
        QStringList rest;
        if (c.toAnotherDatabase)
            rest << "--dest-odbc" << destinationOdbc();
        const CommandRun run = structure(c.command, rest + QStringList{"origen", table});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        // A copy writes its names in capitals.
        const QString made = definition(table, target).toLower();
        EXPECT_TRUE(made.contains("`nombre` varchar(20) not null default ''")) << made.toStdString();
        EXPECT_TRUE(made.contains("key `idx_nombre` (`nombre`)")) << made.toStdString();
        if (c.toAnotherDatabase) {
            // When the target is the other database, no table of that name may appear in the
            // source database.
            EXPECT_EQ(definition(table, database_), QString());
        }
    }
}

TEST_F(tasquelStructure, ProgressShowsOnAStandardErrorTerminalAndStaysQuietInAPipeOrOnADumbOne)
{
    const CommandRun piped = update(firstScript, {"--dry-run"});
    EXPECT_EQ(piped.exitCode, 0) << piped.err.toStdString();
    // When standard error is a pipe, no carriage return and so no progress line may appear.
    EXPECT_FALSE(piped.err.contains("\r")) << piped.err.toStdString();

    const CommandRun onTerminal = CommandRun::tasquelOnTerminal({"update", "--odbc", odbc(), firstScript});
    EXPECT_EQ(onTerminal.exitCode, 0) << onTerminal.err.toStdString();
    // Each progress step rewrites the same line: "\r[n/total] table" followed by ESC [K, which
    // clears the rest of the line. The tables come in script order.
    EXPECT_TRUE(onTerminal.err.startsWith("\r[1/3] clientes\033[K\r[2/3] productos\033[K\r[3/3] pedidos\033[K"))
        << onTerminal.err.toStdString();
    // The line is cleared before the summary.
    EXPECT_TRUE(onTerminal.err.contains("\033[K\r\033[Ktasquel: update done: ")) << onTerminal.err.toStdString();

    // Standard output carries the statements, untouched by the progress.
    const CommandRun echoed =
        CommandRun::tasquelOnTerminal({"update", "--odbc", odbc(), "--echo-sql", "--dry-run", secondScript});
    EXPECT_EQ(echoed.exitCode, 0) << echoed.err.toStdString();
    // With a terminal, the second script's fourth table shows as [4/4] on standard error, while
    // standard output stays free of CR and progress counters.
    EXPECT_TRUE(echoed.err.contains("\r[4/4] pedidos_lineas\033[K")) << echoed.err.toStdString();
    EXPECT_FALSE(echoed.out.contains(u'\r') || echoed.out.contains("[1/4]")) << echoed.out.toStdString();
    EXPECT_TRUE(echoed.out.endsWith("\n;\n")) << echoed.out.toStdString();

    // With TERM set to "dumb", standard error must begin directly with the summary, with no
    // progress before it.
    const CommandRun dumb = CommandRun::tasquelOnTerminal({"update", "--odbc", odbc(), firstScript}, "dumb");
    EXPECT_EQ(dumb.exitCode, 0) << dumb.err.toStdString();
    EXPECT_TRUE(dumb.err.startsWith("tasquel: update done: ")) << dumb.err.toStdString();
}

TEST_F(tasquelStructure, SeveralFilesApplyInOrderAndMinusReadsStandardInput)
{
    QFile second(secondScript);
    ASSERT_TRUE(second.open(QIODevice::ReadOnly));
    // The second script is fed on standard input and named "-" after the first script's path, so
    // the files apply in the order given.
    const CommandRun run = CommandRun::tasquel({"update", "--odbc", odbc(), "--echo-sql=changes", firstScript, "-"},
                                               second.readAll());
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(tables(), (QStringList{"clientes", "pedidos", "pedidos_lineas", "productos"}));
    // The first script creates clientes before the second alters it.
    const QStringList changes = statements(run.out);
    ASSERT_FALSE(changes.isEmpty()) << run.out.toStdString();
    // With --echo-sql=changes the first change printed must be the first script's CREATE of
    // clientes, which comes before the second script alters it.
    EXPECT_TRUE(changes.first().startsWith("create table clientes (")) << run.out.toStdString();
    EXPECT_TRUE(anyStartsWith(changes, "alter table `clientes` change `nombre`")) << run.out.toStdString();
    // The temporary file of standard input is named "-" and gone.
    EXPECT_FALSE(run.err.contains("/tmp/")) << run.err.toStdString();

    // create --file also accepts "-" and reads the one statement from standard input.
    const CommandRun created = CommandRun::tasquel({"create", "--odbc", odbc(), "--file", "-"},
                                                   "CREATE TABLE notas (id INT NOT NULL, PRIMARY KEY (id));\n");
    EXPECT_EQ(created.exitCode, 0) << created.err.toStdString();
    EXPECT_TRUE(tables().contains("notas"));
}

TEST_F(tasquelStructure, SeveralFilesStopAtTheFirstThatCannotRun)
{
    QFile first(firstScript);
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    const QTemporaryDir dir;
    // Standard input (the first script) comes first, then a missing file, then the second script.
    const CommandRun run = CommandRun::tasquel(
        {"update", "--odbc", odbc(), "-", dir.filePath("none.sql"), secondScript}, first.readAll());
    EXPECT_EQ(run.exitCode, 2) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("none.sql, no existe")) << run.err.toStdString();
    // The script before the missing one ran, the one after it did not.
    EXPECT_EQ(tables(), (QStringList{"clientes", "pedidos", "productos"}));
    // The second script would have added telefono, so its absence shows the run stopped at the
    // missing file.
    EXPECT_FALSE(definition("clientes").contains("`telefono`"));
}

TEST_F(tasquelStructure, EchoSqlChangesPrintsOnlyWhatCreatesOrAltersATable)
{
    ASSERT_EQ(update(firstScript).exitCode, 0);
    const CommandRun all = update(secondScript, {"--echo-sql", "--dry-run"});
    const CommandRun changes = update(secondScript, {"--echo-sql=changes", "--dry-run"});
    EXPECT_EQ(changes.exitCode, 0) << changes.err.toStdString();
    // In a dry run the changes are exactly what is held back.
    EXPECT_EQ(statements(changes.out), statements(all.out).filter(QRegularExpression("^-- not sent")));
    EXPECT_GT(statements(all.out).size(), statements(changes.out).size());
    const CommandRun sent = update(secondScript, {"--echo-sql=changes"});
    EXPECT_EQ(sent.exitCode, 0) << sent.err.toStdString();
    // A real run must print only CREATE TABLE and ALTER TABLE statements, never the scratch table.
    // The summary's change count must equal the number printed.
    for (const QString& statement : statements(sent.out)) {
        EXPECT_TRUE(statement.startsWith("alter table `") || statement.startsWith("create table "))
            << statement.toStdString();
        EXPECT_FALSE(statement.contains("__temporal")) << statement.toStdString();
    }
    EXPECT_TRUE(sent.err.contains(QString(", %1 changes").arg(statements(sent.out).size()))) << sent.err.toStdString();
}

TEST_F(tasquelStructure, FormatJsonEndsWithASummaryOfTheRun)
{
    // The last line of standard output, read as JSON.
    const auto summary = [](const CommandRun& run) {
        // Only the last non-empty line is parsed. With no output at all, value() gives an empty
        // string, the parse fails, and an empty object is returned.
        const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(lines.value(lines.size() - 1).toUtf8(), &error);
        EXPECT_TRUE(document.isObject()) << error.errorString().toStdString() << " in " << run.out.toStdString();
        return document.object();
    };
    const auto names = [](const QJsonObject& summary, const char* kind) {
        QStringList found;
        // The names listed under summary.tables for one kind, such as created or altered, sorted
        // so they can be compared with a fixed list.
        for (const QJsonValue& name : summary["tables"].toObject()[kind].toArray())
            found.append(name.toString());
        found.sort();
        return found;
    };

    const QJsonObject created = summary(update(firstScript, {"--format=json"}));
    EXPECT_EQ(created["command"].toString(), "update");
    EXPECT_EQ(names(created, "created"), (QStringList{"clientes", "pedidos", "productos"}));
    EXPECT_EQ(names(created, "altered"), QStringList());
    EXPECT_EQ(created["changes"].toInt(), 3);
    EXPECT_GT(created["statements_sent"].toInt(), 3);
    EXPECT_EQ(created["failures"].toArray().size(), 0);
    EXPECT_EQ(created["exit_status"].toInt(), 0);

    // A check reports the tables it would create or alter, yet 0 changes. Its held_back count
    // equals the marked statements on standard output.
    const CommandRun checkRun = update(secondScript, {"--check", "--format=json"});
    const QJsonObject check = summary(checkRun);
    EXPECT_EQ(checkRun.exitCode, 3);
    EXPECT_EQ(check["exit_status"].toInt(), 3);
    EXPECT_EQ(names(check, "created"), QStringList{"pedidos_lineas"});
    EXPECT_EQ(names(check, "altered"), (QStringList{"clientes", "pedidos", "productos"}));
    EXPECT_EQ(check["changes"].toInt(), 0);
    EXPECT_EQ(check["held_back"].toInt(), heldBack(checkRun.out).size());

    ASSERT_EQ(update(secondScript).exitCode, 0);
    const QJsonObject inStep = summary(update(secondScript, {"--format=json"}));
    // After the real update every table is listed as unchanged and none as altered.
    EXPECT_EQ(names(inStep, "unchanged"), (QStringList{"clientes", "pedidos", "pedidos_lineas", "productos"}));
    EXPECT_EQ(names(inStep, "altered"), QStringList());

    const QJsonObject copied = summary(structure("copy", {"--format=json", "clientes", "copia"}));
    EXPECT_EQ(copied["command"].toString(), "copy");
    EXPECT_EQ(names(copied, "created"), QStringList{"copia"});

    const QTemporaryDir dir;
    const QString broken = dir.filePath("roto.sql");
    writeFile(broken, "-- an existing table, written wrongly\n"
                      "CREATE TABLE clientes (id INT, nope NOPE);\n");
    // abort lets the run finish, so the summary is still printed with exit_status 1 and the list
    // of failures.
    const CommandRun failedRun = update(broken, {"--on-error=abort", "--format=json"});
    const QJsonObject failed = summary(failedRun);
    EXPECT_EQ(failed["exit_status"].toInt(), 1);
    EXPECT_EQ(failedRun.exitCode, 1);
    // The first failure is the server's refusal of the unknown type.
    const QJsonArray failures = failed["failures"].toArray();
    ASSERT_FALSE(failures.isEmpty()) << failedRun.out.toStdString();
    EXPECT_EQ(failures.at(0)["number"].toInt(), 4161) << failedRun.out.toStdString();
    EXPECT_TRUE(failures.at(0)["text"].toString().contains("'nope'")) << failedRun.out.toStdString();
}

TEST(tasquelStructureUsage, RefusesWhatItCannotRunWithStatus2AndSaysWhy)
{
    struct UsageCase {
        QStringList arguments;
        QString message;
    };
    // Each case pairs an argument list with text its error must contain; expectUsageError makes
    // the check.
    const UsageCase cases[] = {
        {{"update", "f.sql"}, "update: give the database with --odbc CONN, once"},
        {{"update", "--odbc", "DSN=a", "--odbc", "DSN=b", "f.sql"}, "--odbc CONN, once"},
        {{"update", "--odbc", "DSN=a"}, "update: wrong number of words (none)\n"
                                        "  usage: tasquel update --odbc CONN [OPTION]... FILE"},
        {{"update", "--odbc", "DSN=a", "-", "a.sql", "-"}, "- (standard input) given twice"},
        // Options may follow the words; "--" ends them.
        {{"sync", "a", "--odbc", "DSN=a", "b", "c"}, "wrong number of words ('a b c')"},
        {{"sync", "--odbc", "DSN=a", "--", "--check", "a", "b"}, "wrong number of words ('--check a b')"},
        {{"update", "--odbc", "DSN=a", "--format=xml", "f.sql"}, "--format: 'xml' is neither text nor json"},
        {{"update", "--odbc", "DSN=a", "--echo-sql=all", "f.sql"}, "--echo-sql takes no value but changes"},
        {{"update", "--odbc", "DSN=a", "--dest-odbc", "DSN=b", "f.sql"}, "update takes no --dest-odbc"},
        {{"update", "--odbc", "DSN=a", "--sql", "x", "f.sql"}, "update takes no --sql or --file"},
        {{"update", "--odbc", "DSN=a", "--verbose", "f.sql"}, "unknown option '--verbose'"},
        {{"update", "--odbc", "DSN=a", "--dry-run=yes", "f.sql"}, "--dry-run takes no value"},
        {{"create", "--odbc", "DSN=a"}, "create: give the statement with either --sql or --file"},
        {{"create", "--odbc", "DSN=a", "--sql", "x", "--file", "f.sql"}, "either --sql or --file"},
        {{"create", "--odbc", "DSN=a", "--sql", "x", "--sql", "y"}, "--sql given twice"},
        {{"create", "--odbc", "DSN=a", "--file", "/nonexistent/f.sql"},
         "--file: the file '/nonexistent/f.sql' does not exist"},
        {{"create", "--odbc", "DSN=a", "--file", "/tmp"}, "--file: '/tmp' is a directory, not a file"},
        {{"sync", "--odbc", "DSN=a", "origen"}, "sync: wrong number of words ('origen')"},
        {{"copy", "--odbc", "DSN=a", "a", "b", "c"}, "copy: wrong number of words"},
        {{"copy", "--odbc", "DSN=a", "--dest-odbc", "DSN=b", "--dest-odbc", "DSN=c", "a", "b"},
         "--dest-odbc given twice"},
        // The options of the structure commands are not call's.
        {{"call", "--echo-sql", "GetToken", "a", "b"}, "unknown option '--echo-sql'"},
    };
    for (const UsageCase& c : cases)
        expectUsageError(c.arguments, c.message);
}

} // namespace Tasquel::Cli
