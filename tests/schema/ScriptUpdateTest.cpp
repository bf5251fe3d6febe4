/*
 * Exercises nkMySQL's script-driven schema update: GetTabla is checked offline on statement texts,
 * CreateTable on single statements against the test server, and ActualizarEstructura on script
 * files written into a temporary folder or taken from the examples. Database tests run the call
 * inside record, compare the statement texts that come back, usually through changes, and then
 * inspect tables, column descriptions, column order, keys and engine. Each test ends by checking
 * that no error report or message box appeared unless the case is about one. ScriptUpdate's SetUp
 * must have made the temporary folder before any script is written.
 */
#include "SyncFixture.h"

#include "tasquel/Failure.h"
#include "tasquel/MessageBoxService.h"

#include <QFile>
#include <QTemporaryDir>

namespace Tasquel {

namespace {

// ------------------------------------------------------------------ GetTabla

class ScriptUpdateOffline : public ProtocolFixture {
protected:
    // Only GetTabla is called on this object, so the cases need no connection and this fixture is
    // ProtocolFixture rather than SyncFixture.
    nkMySQL nk;
};

// Each pair is a statement and the name GetTabla must return. The list pins down current results:
// a backquoted name is unquoted with `` becoming `, a name glued to its parenthesis keeps "(id", a
// FROM inside a default literal yields "y')", and DROP, two blanks after TABLE or an empty text
// give an empty string.
TEST_F(ScriptUpdateOffline, GetTablaTakesTheWordAfterTheFirstHeadItFinds)
{
    const QList<std::pair<QString, QString>> cases = {
        {u"CREATE TABLE `clientes` (\r\n id INT)"_qs, u"clientes"_qs},
        {u"create table if not exists clientes (id int)"_qs, u"clientes"_qs},
        {u"CREATE TABLE IF NOT EXISTS `Mixto` (a INT)"_qs, u"Mixto"_qs},
        {u"CREATE TABLE `first  name` (a INT)"_qs, u"first  name"_qs},
        {u"CREATE TABLE `a``b, c`(a INT)"_qs, u"a`b, c"_qs},
        {u"CREATE TABLE `order`\r\n(a INT)"_qs, u"order"_qs},
        {u"SELECT * FROM pedidos WHERE x=1"_qs, u"pedidos"_qs},
        {u"CREATE TABLE notas (t VARCHAR(9) DEFAULT 'x FROM y')"_qs, u"y')"_qs},
        {u"DROP TABLE clientes"_qs, QString()},
        {u"CREATE TABLE clientes(id int)"_qs, u"clientes(id"_qs},
        {u"CREATE TABLE  clientes (id int)"_qs, QString()},
        {QString(), QString()},
    };
    // sql is a fresh copy each round, so comparing it with before afterwards shows whether
    // GetTabla left its argument as it was.
    for (auto [sql, name] : cases) {
        SCOPED_TRACE(sql.toStdString());
        const QString before = sql;
        EXPECT_EQ(nk.GetTabla(sql), name);
        EXPECT_EQ(sql, before);
    }
    // No case, not even the empty text, may raise an error report.
    EXPECT_TRUE(presenter->reports.isEmpty());
}

// ------------------------------------------------- CreateTable, ActualizarEstructura

class ScriptUpdate : public SyncFixture {
protected:
    void SetUp() override
    {
        SyncFixture::SetUp();
        // Every script this fixture writes goes into folder; if it could not be made, the paths
        // from writeScript would lead nowhere, so the test stops here.
        ASSERT_TRUE(folder.isValid());
    }

    // Writes text as UTF-8 over any earlier file of the same name and returns its path. A failed
    // open is only an expectation, so the path still comes back and the update under test would
    // meet an empty or missing file.
    QString writeScript(const QString& text, const QString& name = u"script.sql"_qs)
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
        return path;
    }

    bool update(QString connectionString, QString path) { return nk.ActualizarEstructura(connectionString, path); }

    // For example, example("ventas-v1.sql") gives the file ventas-v1.sql in the examples folder
    // under TASQUEL_SOURCE_DIR.
    static QString example(const char* name)
    {
        return QStringLiteral(TASQUEL_SOURCE_DIR "/examples/") + QLatin1String(name);
    }

    // Turns each LF into CR LF, so "-- v\n" becomes "-- v\r\n"; callers pass LF-only text to get a
    // script with CR LF line ends.
    static QString crlf(QString text) { return text.replace(u'\n', u"\r\n"_qs); }

    int rowCount(const QString& table, const Connection& on)
    {
        // Counts through a copy of the given connection, with the table name passed through
        // quoted.
        Recordset rs = Connection(on).Execute(u"SELECT COUNT(*) FROM "_qs + quoted(table));
        return rs.Fields(0).Value().toInt();
    }

    QTemporaryDir folder;
};

// A missing table gets the statement as given, lower-cased outside its literal: the default 'Ana'
// keeps its case both in the sent text and in the column description.
TEST_F(ScriptUpdate, CreateTableRunsTheStatementForAMissingTable)
{
    QString sql = u"CREATE TABLE Clientes (id INT NOT NULL, Nombre VARCHAR(20) NOT NULL DEFAULT 'Ana')"_qs;

    bool result = false;
    const QStringList sent = record([&] { result = nk.CreateTable(odbc, sql); });

    EXPECT_TRUE(result);
    EXPECT_EQ(changes(sent),
              QStringList{u"create table clientes (id int not null, nombre varchar(20) not null default 'Ana')"_qs});
    EXPECT_EQ(columns(u"clientes"_qs).value(u"nombre"_qs), u"varchar(20) | NO | [Ana] | "_qs);
    EXPECT_TRUE(presenter->reports.isEmpty());
}

// The temporary name goes where the table's name stands and nowhere else: a
// column that contains the name, and keywords that contain it, stay whole.
TEST_F(ScriptUpdate, CreateTableBringsAnExistingTableInStepThroughTheTemporaryTable)
{
    // existing is created first. temporary and alter are the exact texts expected between the two
    // drops of __temporal, and order is the column order the table must have afterwards.
    struct Case {
        QString existing;
        QString statement;
        QString temporary;
        QString alter;
        QStringList order;
    };
    const QList<Case> cases = {
        {u"CREATE TABLE clientes (id INT NOT NULL, id_clientes INT NULL)"_qs,
         u"CREATE TABLE clientes (id INT NOT NULL, id_clientes INT NULL, nombre VARCHAR(20) NULL)"_qs,
         u"create table __temporal (id int not null, id_clientes int null, nombre varchar(20) null)"_qs,
         u"alter table `clientes` add `nombre` varchar(20) null  after `id_clientes`"_qs,
         {u"id"_qs, u"id_clientes"_qs, u"nombre"_qs}},
        {u"CREATE TABLE e (id INT NULL)"_qs, u"CREATE TABLE E (ID INT NULL, NUEVO INT NULL)"_qs,
         u"create table __temporal (id int null, nuevo int null)"_qs,
         u"alter table `e` add `nuevo` int(11) null  after `id`"_qs, {u"id"_qs, u"nuevo"_qs}},
        {u"CREATE TABLE tab (tab INT NULL)"_qs, u"CREATE TABLE `tab` (`tab` INT NULL, x INT NULL)"_qs,
         u"create table `__temporal` (`tab` int null, x int null)"_qs,
         u"alter table `tab` add `x` int(11) null  after `tab`"_qs, {u"tab"_qs, u"x"_qs}},
    };
    const QString drop = u"drop table if exists __temporal"_qs;
    // The cases share one database but use the tables clientes, e and tab, so a table left by one
    // case does not meet another.
    for (Case c : cases) {
        SCOPED_TRACE(c.statement.toStdString());
        exec(c.existing);
        // Lower-cased because the second statement writes E while the table exists as e.
        const QString name = nk.GetTabla(c.statement).toLower();

        bool result = false;
        const QStringList sent = record([&] { result = nk.CreateTable(odbc, c.statement); });

        EXPECT_TRUE(result);
        // __temporal is dropped both before it is created and after the alter, so a leftover from
        // earlier cannot stop the create and none remains, as the next check confirms.
        EXPECT_EQ(changes(sent), (QStringList{drop, c.temporary, c.alter, drop}));
        EXPECT_EQ(columnOrder(name), c.order);
        EXPECT_FALSE(tables().contains(u"__temporal"_qs));
    }
    EXPECT_TRUE(presenter->reports.isEmpty());
}

TEST_F(ScriptUpdate, CreateTableWithoutATableNameSendsNothing)
{
    // Two blanks after TABLE make GetTabla return an empty name, as in the offline cases;
    // CreateTable then sends nothing and still returns true.
    QString sql = u"CREATE TABLE  clientes (id INT)"_qs;
    bool result = false;

    const QStringList sent = record([&] { result = nk.CreateTable(odbc, sql); });

    EXPECT_TRUE(result);
    EXPECT_TRUE(sent.isEmpty()) << sent.join(u"\n"_qs).toStdString();
    EXPECT_TRUE(tables().isEmpty());
}

TEST_F(ScriptUpdate, CreateTablePassesAFailedConnectionToItsCaller)
{
    QString unreachable = TestServer::connectionString(u"tq_sync_no_such_database"_qs);
    QString sql = u"CREATE TABLE clientes (id INT)"_qs;

    // A failed connection is neither reported nor shown here: the Failure reaches the caller,
    // unlike ActualizarEstructura in UnreachableDatabaseIsReported.
    EXPECT_THROW(nk.CreateTable(unreachable, sql), Failure);
    EXPECT_TRUE(presenter->reports.isEmpty());
}

TEST_F(ScriptUpdate, MissingFileIsReportedAndNothingIsSent)
{
    // A file that does not exist and the folder itself must both give the same "no existe"
    // message.
    for (const QString& path : {folder.filePath(u"falta.sql"_qs), folder.path()}) {
        SCOPED_TRACE(path.toStdString());
        // Cleared each round so that exactly one box per path is counted.
        box->shown.clear();
        bool result = true;

        const QStringList sent = record([&] { result = update(odbc, path); });

        EXPECT_FALSE(result);
        ASSERT_EQ(box->shown.size(), 1);
        EXPECT_EQ(box->shown.first().text, u"Archivo "_qs + path + u", no existe"_qs);
        EXPECT_EQ(box->shown.first().style, MessageBoxService::OkOnly | MessageBoxService::Critical);
        EXPECT_EQ(box->shown.first().caption, QString());
        EXPECT_TRUE(sent.isEmpty());
    }
    EXPECT_TRUE(presenter->reports.isEmpty());
}

TEST_F(ScriptUpdate, UnreachableDatabaseIsReported)
{
    // The script itself is valid, so only the connection can fail.
    const QString path = writeScript(crlf(u"-- v\nCREATE TABLE a (x INT);\n"_qs));

    const bool result = update(TestServer::connectionString(u"tq_sync_no_such_database"_qs), path);

    EXPECT_FALSE(result);
    ASSERT_EQ(box->shown.size(), 1);
    EXPECT_EQ(box->shown.first().text, u"No se pudo conectar a la base de datos"_qs);
    EXPECT_EQ(box->shown.first().style, MessageBoxService::OkOnly | MessageBoxService::Critical);
    EXPECT_EQ(box->shown.first().caption, QString());
    EXPECT_TRUE(presenter->reports.isEmpty());
}

// Which statements of a script run, files with CR LF and with LF alone.
TEST_F(ScriptUpdate, ScriptIsCutIntoTheStatementsThatRun)
{
    const QString a = u"CREATE TABLE a (x INT)"_qs;
    const QString b = u"CREATE TABLE b (y INT)"_qs;
    struct Case {
        const char* name;
        QString script;
        QStringList tables;
    };
    // The cases expect that the first line never runs, that statements are separated by a
    // semicolon followed by a blank line, that only CREATE TABLE statements create anything, and
    // that a run ends at two separators in a row.
    const QString twoStatements = u"-- v\n%1;\n\n%2;\n"_qs.arg(a, b);
    const QList<Case> cases = {
        {"comment first line, blank line between", crlf(twoStatements), {u"a"_qs, u"b"_qs}},
        {"line feeds alone", twoStatements, {u"a"_qs, u"b"_qs}},
        {"no blank line: the second is skipped", crlf(u"-- v\n%1;\n%2;\n"_qs.arg(a, b)), {u"a"_qs}},
        {"statement on the first line is skipped", u"%1;\n\n%2;\n"_qs.arg(a, b), {u"b"_qs}},
        {"INSERT between is skipped", u"-- v\n%1;\n\nINSERT INTO a VALUES (1);\n\n%2;\n"_qs.arg(a, b),
         {u"a"_qs, u"b"_qs}},
        {"two separators in a row end the run", u"-- v\n%1;\n;\n\n%2;\n"_qs.arg(a, b), {u"a"_qs}},
        {"last statement without final line break", u"-- v\n%1;\n\n%2;"_qs.arg(a, b), {u"a"_qs, u"b"_qs}},
        {"empty file", QString(), {}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh database named by its number, so tables from one case cannot
        // appear in another's list.
        const QString target = newDatabase(QString::number(++n));
        const QString path = writeScript(c.script, QString::number(n) + u".sql"_qs);

        EXPECT_TRUE(update(TestServer::connectionString(target), path));

        Connection on = TestServer::open(target);
        EXPECT_EQ(tables(on), c.tables);
        // A row count of 0 shows the INSERT in the fifth case was not run.
        if (c.tables.contains(u"a"_qs)) {
            EXPECT_EQ(rowCount(u"a"_qs, on), 0);
        }
    }
    EXPECT_TRUE(presenter->reports.isEmpty());
    // Not even the empty file may bring up a message box.
    EXPECT_TRUE(box->shown.isEmpty());
}

TEST_F(ScriptUpdate, ExistingTableIsAlteredThroughTheTemporaryTableDroppedAfterwards)
{
    // propia exists only in the database, and nombre is narrower than the script's, so the update
    // has one column to change and one to leave alone.
    exec(u"CREATE TABLE clientes (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, nombre VARCHAR(10) NOT NULL DEFAULT '',"
         " propia INT NULL)"_qs);
    const QString path = writeScript(u"-- v\n"
                                     "CREATE TABLE `clientes` (\n"
                                     "  id INT NOT NULL AUTO_INCREMENT,\n"
                                     "  nombre VARCHAR(40) NOT NULL DEFAULT '',\n"
                                     "  email VARCHAR(80) NULL,\n"
                                     "  PRIMARY KEY (id),\n"
                                     "  KEY idx_email (email)\n"
                                     ") ENGINE=MyISAM;\n"_qs);

    bool result = false;
    const QStringList sent = changes(record([&] { result = update(odbc, path); }));

    EXPECT_TRUE(result);
    // The five expected texts are the opening drop, the create of __temporal from the script, one
    // alter that changes nombre and adds email, a separate alter that adds the idx_email key, and
    // the closing drop. The primary key already matches and gets no statement, and propia is not
    // dropped.
    ASSERT_EQ(sent.size(), 5) << sent.join(u"\n"_qs).toStdString();
    EXPECT_EQ(sent.at(0), u"drop table if exists __temporal"_qs);
    EXPECT_TRUE(sent.at(1).startsWith(u"create table `__temporal` (\r\n"_qs)) << sent.at(1).toStdString();
    EXPECT_EQ(sent.at(2), u"alter table `clientes` change `nombre` `nombre` varchar(40) not null default '' ,"
                          "add `email` varchar(80) null "_qs);
    EXPECT_EQ(sent.at(3), u"alter table `clientes` add key `idx_email`(`email`)"_qs);
    EXPECT_EQ(sent.at(4), u"drop table if exists __temporal"_qs);
    EXPECT_EQ(tables(), QStringList{u"clientes"_qs});
    // email comes last, after propia, which the script does not name.
    EXPECT_EQ(columnOrder(u"clientes"_qs), (QStringList{u"id"_qs, u"nombre"_qs, u"propia"_qs, u"email"_qs}));
    EXPECT_TRUE(presenter->reports.isEmpty());
}

// Texts that look like expressions stay texts, runs of spaces in a text stay,
// and expressions stay expressions: the table ends as the script says, with
// its row, and a second run finds nothing to change.
TEST_F(ScriptUpdate, DefaultsOfEveryKindComeThroughTheUpdate)
{
    // awkwardColumns comes from the fixture and is placed between id and the primary key.
    const QString statement = u"CREATE TABLE valores (id INT NOT NULL,"_qs + awkwardColumns + u"PRIMARY KEY (id))"_qs;
    exec(u"CREATE TABLE valores (id INT NOT NULL, PRIMARY KEY (id))"_qs);
    exec(u"INSERT INTO valores VALUES (7)"_qs);
    const QString path = writeScript(u"-- v\n"_qs + statement + u";\n"_qs);

    EXPECT_TRUE(update(odbc, path));
    // Only the second run is recorded; any alter table in it would mean the first run left the
    // table different from the script.
    const QStringList again = record([&] { EXPECT_TRUE(update(odbc, path)); });

    EXPECT_TRUE(startingWith(again, u"alter table"_qs).isEmpty()) << again.join(u"\n"_qs).toStdString();
    // The same statement run in a fresh database gives the reference column descriptions.
    Connection direct = TestServer::open(newDatabase(u"direct"_qs));
    exec(statement, direct);
    EXPECT_EQ(columns(u"valores"_qs), columns(u"valores"_qs, direct));
    EXPECT_EQ(columns(u"valores"_qs).value(u"espacios"_qs), u"varchar(20) | NO | [a  b] | "_qs);
    // The row with id 7, inserted before the update, must still be there.
    EXPECT_EQ(rowCount(u"valores"_qs, cnn), 1);
    EXPECT_TRUE(presenter->reports.isEmpty());
}

// The refusal is shown with the chain ActualizarEstructura, CNNEXECUTE, and
// the run goes on with the next statement.
TEST_F(ScriptUpdate, RefusedStatementIsReportedAndTheRunGoesOn)
{
    // mala uses a type the server does not know; buena, after the blank line, must still be
    // created.
    const QString path =
        writeScript(u"-- v\nCREATE TABLE mala (x TIPO_INVENTADO);\n\nCREATE TABLE buena (x INT);\n"_qs);

    EXPECT_TRUE(update(odbc, path));

    ASSERT_EQ(presenter->reports.size(), 1);
    const ErrorReport& report = presenter->reports.first();
    EXPECT_EQ(report.number(), 4161); // unknown data type
    ASSERT_EQ(report.trace().size(), 2);
    EXPECT_EQ(report.trace().at(0), u"nkMySQL:ActualizarEstructura()"_qs);
    // The second trace entry ends with the refused statement, so the report names the exact text.
    EXPECT_TRUE(report.trace().at(1).startsWith(u"nkMySQL:CNNEXECUTE("_qs));
    EXPECT_TRUE(report.trace().at(1).endsWith(u",CREATE TABLE mala (x TIPO_INVENTADO))"_qs))
        << report.trace().at(1).toStdString();
    EXPECT_EQ(tables(), QStringList{u"buena"_qs});
}

// The example scripts, version 1 and then version 2 twice, against the same
// tables made directly from version 2: the database ends with the columns,
// types, defaults and indexes of the script (indexes are rebuilt by name, so
// their order may differ, and added columns may stand elsewhere), keeps the
// column that only it has, and the second run of version 2 alters nothing.
TEST_F(ScriptUpdate, ExampleVersionsBringTheDatabaseToTheLatestScript)
{
    ASSERT_TRUE(update(odbc, example("ventas-v1.sql")));
    ASSERT_EQ(tables(), (QStringList{u"clientes"_qs, u"pedidos"_qs, u"productos"_qs}));
    // propia is added by hand after version 1 so that the checks below can see it survive version
    // 2.
    exec(u"ALTER TABLE clientes ADD propia INT NULL"_qs);

    EXPECT_TRUE(update(odbc, example("ventas-v2.sql")));
    QStringList again;
    // Only the repeated run of version 2 is recorded; any alter table in it would mean the first
    // run left a difference.
    again = record([&] { EXPECT_TRUE(update(odbc, example("ventas-v2.sql"))); });
    EXPECT_TRUE(startingWith(again, u"alter table"_qs).isEmpty()) << again.join(u"\n"_qs).toStdString();

    Connection direct = TestServer::open(newDatabase(u"v2"_qs));
    QFile v2(example("ventas-v2.sql"));
    ASSERT_TRUE(v2.open(QIODevice::ReadOnly));
    // Splitting on ";\n" and running only the pieces holding CREATE TABLE builds the reference
    // database from version 2 alone.
    for (const QString& statement : QString::fromUtf8(v2.readAll()).split(u";\n"_qs)) {
        if (statement.contains(u"CREATE TABLE"_qs))
            exec(statement, direct);
    }

    ASSERT_EQ(tables(), tables(direct));
    for (const QString& table : tables(direct)) {
        SCOPED_TRACE(table.toStdString());
        QMap<QString, QString> updated = columns(table);
        if (table == u"clientes"_qs) {
            // take removes propia, which the reference never had, so the remaining columns can be
            // compared directly.
            EXPECT_EQ(updated.take(u"propia"_qs), u"int(11) | YES | <null> | "_qs);
        }
        EXPECT_EQ(updated, columns(table, direct));
        EXPECT_EQ(keys(table), keys(table, direct));
        EXPECT_EQ(engine(table), engine(table, direct));
    }
    EXPECT_TRUE(presenter->reports.isEmpty());
    EXPECT_TRUE(box->shown.isEmpty());
}

} // namespace

} // namespace Tasquel
