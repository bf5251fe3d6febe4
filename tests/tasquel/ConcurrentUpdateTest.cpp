#include "CommandRun.h"

#include "tasquel/Recordset.h"
#include "tests/fixtures/TestServer.h"

#include <QFile>
#include <QTemporaryDir>
#include <future>
#include <gtest/gtest.h>
#include <vector>

namespace Tasquel::Cli {

namespace {

QString quoted(const QString& name)
{
    return u'`' + QString(name).replace(QStringLiteral("`"), QStringLiteral("``")) + u'`';
}

// The tables the scripts share, each as its script has it and in an older
// form that the database starts with, holding rows.
struct SharedTable {
    QString name;
    QString older;
    QString wanted;
};

const SharedTable sharedTables[] = {
    {"clientes", "(id INT NOT NULL, nombre VARCHAR(10) NOT NULL DEFAULT '', PRIMARY KEY (id))",
     "(id INT NOT NULL, nombre VARCHAR(40) NOT NULL DEFAULT '', email VARCHAR(80) NULL DEFAULT 'a  b',"
     " PRIMARY KEY (id), KEY idx_email (email))"},
    {"order", "(id INT NOT NULL, total DECIMAL(8,2) NULL, PRIMARY KEY (id))",
     "(id INT NOT NULL, `first name` VARCHAR(20) NULL DEFAULT 'Sr(a)', total DECIMAL(12,2) NULL,"
     " PRIMARY KEY (id), KEY `by name` (`first name`))"},
    {"my-table", "(id INT NOT NULL, x INT NULL, PRIMARY KEY (id))",
     "(id INT NOT NULL, x BIGINT NULL, y VARCHAR(36) NULL DEFAULT 'uuid()', PRIMARY KEY (id))"},
    // Missing at the start: every run finds it missing or made by another.
    {"nueva", QString(), "(id INT NOT NULL, n INT NULL DEFAULT 7, PRIMARY KEY (id))"},
};

constexpr int runs = 8;

// Eight updates of one database at once, from scripts that share tables
// (in a different order each) and each add one table of their own. Every
// run must go through the scratch table alone: every table ends exactly as
// its script says, keeps its rows, and every run ends without a failure.
class tasquelConcurrentUpdate : public ::testing::Test {
protected:
    void SetUp() override
    {
        REQUIRE_TEST_SERVER();
        for (const QString& name : {database, direct})
            TestServer::createDatabase(name);
        ASSERT_TRUE(folder.isValid());
    }

    void TearDown() override
    {
        if (TestServer::connectionString().isEmpty())
            return;
        for (const QString& name : {database, direct})
            TestServer::dropDatabase(name);
    }

    static QString statement(const QString& table, const QString& definition)
    {
        return "CREATE TABLE " + quoted(table) + ' ' + definition + " ENGINE=MyISAM";
    }

    static QString ownTable(int run) { return QStringLiteral("propia_%1").arg(run); }

    QString writeScript(int run) const
    {
        QString script = QStringLiteral("-- script %1\n").arg(run);
        const int count = int(std::size(sharedTables));
        for (int i = 0; i < count; ++i) {
            const SharedTable& table = sharedTables[(i + run) % count];
            script += statement(table.name, table.wanted) + ";\n\n";
        }
        script += statement(ownTable(run), "(id INT NOT NULL, run INT NULL DEFAULT " + QString::number(run) + ')')
                  + ";\n";
        const QString path = folder.filePath(QStringLiteral("script%1.sql").arg(run));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(script.toUtf8());
        return path;
    }

    QStringList rows(const QString& sql, const QString& in, int column = 0) const
    {
        Recordset rs = TestServer::open(in).Execute(sql);
        QStringList values;
        for (; !rs.Eof(); rs.MoveNext())
            values.append(rs.Fields(column).Value().toString());
        return values;
    }

    // SHOW CREATE TABLE's lines in a fixed order: columns added to an
    // existing table may stand elsewhere than in the script.
    QStringList definition(const QString& table, const QString& in) const
    {
        QStringList lines = rows("SHOW CREATE TABLE " + quoted(table), in, 1).value(0).split(u'\n');
        for (QString& line : lines) {
            line = line.trimmed();
            if (line.endsWith(u','))
                line.chop(1);
        }
        lines.sort();
        return lines;
    }

    const QString database = TestServer::databaseName(QStringLiteral("tq_conc_"));
    const QString direct = database + QStringLiteral("_direct");
    QTemporaryDir folder;
};

} // namespace

TEST_F(tasquelConcurrentUpdate, EightUpdatesOfOneDatabaseLeaveEveryTableAsItsScriptSays)
{
    QStringList expectedTables;
    for (const SharedTable& table : sharedTables) {
        expectedTables.append(table.name);
        TestServer::execute(TestServer::open(direct), statement(table.name, table.wanted));
        if (table.older.isEmpty())
            continue;
        TestServer::execute(TestServer::open(database), statement(table.name, table.older));
        TestServer::execute(TestServer::open(database), "INSERT INTO " + quoted(table.name) + " (id) VALUES (1), (2)");
    }
    QStringList scripts;
    for (int run = 0; run < runs; ++run) {
        scripts.append(writeScript(run));
        expectedTables.append(ownTable(run));
    }

    std::vector<std::future<CommandRun>> started;
    for (const QString& script : std::as_const(scripts)) {
        started.push_back(std::async(std::launch::async, [&, script] {
            return CommandRun::tasquel({"update", "--odbc", TestServer::connectionString(database), script});
        }));
    }
    for (std::future<CommandRun>& run : started) {
        const CommandRun finished = run.get();
        EXPECT_EQ(finished.exitCode, 0) << finished.err.toStdString();
        EXPECT_TRUE(finished.err.contains("tasquel: update done: ")) << finished.err.toStdString();
    }

    QStringList made = rows("SHOW TABLES", database);
    made.sort();
    expectedTables.sort();
    EXPECT_EQ(made, expectedTables);
    for (const SharedTable& table : sharedTables) {
        SCOPED_TRACE(table.name.toStdString());
        EXPECT_EQ(definition(table.name, database), definition(table.name, direct));
        if (!table.older.isEmpty()) {
            EXPECT_EQ(rows("SELECT id FROM " + quoted(table.name) + " ORDER BY id", database),
                      (QStringList{"1", "2"}));
        }
    }
    for (int run = 0; run < runs; ++run) {
        EXPECT_TRUE(definition(ownTable(run), database).contains("`run` int(11) DEFAULT " + QString::number(run)))
            << definition(ownTable(run), database).join(u'\n').toStdString();
    }
}

// A run that cannot have its turn within --lock-timeout stops with the lock's
// failure, naming the database, and changes nothing.
TEST_F(tasquelConcurrentUpdate, ARunThatCannotHaveItsTurnStopsAfterTheLockTimeout)
{
    const Connection holder = TestServer::open(database);
    Recordset held = Connection(holder).Execute(
        QStringLiteral("SELECT GET_LOCK(CONCAT('tasquel.__temporal.', MD5(LOWER(DATABASE()))), 0)"));
    ASSERT_EQ(held.Fields(0).Value().toInt(), 1);
    const CommandRun run =
        CommandRun::tasquel({"update", "--odbc", TestServer::connectionString(database), "--lock-timeout", "1",
                             writeScript(0)});
    EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("error 1205: The scratch table __TEMPORAL of database %1 is in use")
                                     .arg(database)))
        << run.err.toStdString();
    EXPECT_TRUE(rows("SHOW TABLES", database).isEmpty());
}

} // namespace Tasquel::Cli
