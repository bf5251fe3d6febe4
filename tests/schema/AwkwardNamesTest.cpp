#include "SyncFixture.h"

#include <QFile>
#include <QTemporaryDir>

namespace Tasquel {

namespace {

// A column name made to close the quoting and add a clause of its own: were
// it written unquoted into ALTER TABLE, the column secret and its rows would
// be gone.
const QString crafted = u"x` VARCHAR(5) NULL, DROP COLUMN secret, ADD `y"_qs;

// Names that must be quoted to be names at all: a reserved word, blanks,
// a run of spaces, backquotes, quotes of both kinds, commas, parentheses,
// letters beyond ASCII.
const QStringList columnNames = {u"order"_qs, u"first name"_qs, u"two  spaces"_qs, u"a`b"_qs, crafted,
                                 u"it's"_qs,  u"say \"hi\""_qs,  u"a,b"_qs,         u"f(x)"_qs, u"año ñandú"_qs};
const QStringList tableNames = {u"order"_qs, u"my-table"_qs, u"first name"_qs, u"it's"_qs, u"a`b"_qs, u"ñandú"_qs};

const QString indexName = u"k, (1)"_qs;

// Each table name through the script update, the sync and the copy, with
// every awkward column name in it. The tables start in an older form that
// has rows in the columns that stay.
class AwkwardNames : public SyncFixture {
protected:
    // The older form: a secret column, "first name" and the crafted column
    // narrower than the statement wants them, and two rows.
    void createOlder(const QString& table, const Connection& on = {})
    {
        exec(u"CREATE TABLE "_qs + quoted(table) + u" (id INT NOT NULL, secret VARCHAR(10) NULL, "_qs
                 + quoted(u"first name"_qs) + u" VARCHAR(5) NULL, "_qs + quoted(crafted)
                 + u" VARCHAR(5) NULL, PRIMARY KEY (id)) ENGINE=MyISAM"_qs,
             on);
        exec(u"INSERT INTO "_qs + quoted(table) + u" VALUES (1, 's1', 'n1', 'c1'), (2, 's2', 'n2', 'c2')"_qs, on);
    }

    // Every awkward column with a default of its own (commas, parentheses
    // and a run of spaces in it), one whose default is an expression (which
    // only the server's word on the awkward table keeps one), and a key over
    // awkward names.
    static QString statement(const QString& table)
    {
        QString sql = u"CREATE TABLE "_qs + quoted(table) + u" (\n  id INT NOT NULL,\n  secret VARCHAR(10) NULL,\n"_qs;
        for (qsizetype i = 0; i < columnNames.size(); ++i) {
            sql += u"  "_qs + quoted(columnNames.at(i)) + u" VARCHAR(20) NULL DEFAULT '%1, (%1)  %1',\n"_qs.arg(i);
        }
        sql += u"  "_qs + quoted(u"día (hoy)"_qs) + u" DATE NULL DEFAULT curdate(),\n"_qs;
        return sql + u"  PRIMARY KEY (id),\n  KEY "_qs + quoted(indexName) + u" ("_qs + quoted(u"first name"_qs)
               + u", "_qs + quoted(u"a`b"_qs) + u")\n) ENGINE=MyISAM"_qs;
    }

    // The rows of the columns that the older form had.
    QStringList rows(const QString& table, const Connection& on = {})
    {
        Recordset rs = Connection(on.isNothing() ? cnn : on)
                           .Execute(u"SELECT id, secret, "_qs + quoted(u"first name"_qs) + u", "_qs + quoted(crafted)
                                    + u" FROM "_qs + quoted(table) + u" ORDER BY id"_qs);
        QStringList values;
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList row;
            for (int column = 0; column < 4; ++column)
                row.append(rs.Fields(column).Value().toString());
            values.append(row.join(u'|'));
        }
        return values;
    }

    // The tables made directly from their statements, in a database of
    // their own.
    Connection direct()
    {
        Connection made = TestServer::open(newDatabase(u"direct"_qs));
        for (const QString& table : tableNames)
            exec(statement(table), made);
        return made;
    }

    // Each table as its statement makes it, with the rows it had.
    void expectAsStatementsSay(const Connection& reference, const Connection& on = {})
    {
        for (const QString& table : tableNames) {
            SCOPED_TRACE(table.toStdString());
            EXPECT_EQ(columns(table, on), columns(table, reference));
            EXPECT_EQ(keys(table, on), keys(table, reference));
            EXPECT_EQ(rows(table, on), (QStringList{u"1|s1|n1|c1"_qs, u"2|s2|n2|c2"_qs}));
        }
    }
};

TEST_F(AwkwardNames, ScriptUpdateKeepsEveryNameAndEveryRow)
{
    QString script = u"-- names\n"_qs;
    for (const QString& table : tableNames) {
        createOlder(table);
        script += statement(table) + u";\n\n"_qs;
    }
    const QTemporaryDir folder;
    QString path = folder.filePath(u"names.sql"_qs);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(script.toUtf8());
    file.close();

    EXPECT_TRUE(nk.ActualizarEstructura(odbc, path));

    expectAsStatementsSay(direct());
    EXPECT_FALSE(tables().contains(u"__temporal"_qs));
    const QStringList again = record([&] { EXPECT_TRUE(nk.ActualizarEstructura(odbc, path)); });
    EXPECT_TRUE(startingWith(again, u"alter table"_qs).isEmpty()) << again.join(u"\n"_qs).toStdString();
    EXPECT_TRUE(presenter->reports.isEmpty());
}

// The names are passed as callers write them: plain, or in backquotes with
// a database in front.
TEST_F(AwkwardNames, SyncFromAnotherConnectionKeepsEveryNameAndEveryRow)
{
    Connection source = direct();
    const QString sourceDatabase = databases.last();
    for (const QString& table : tableNames) {
        SCOPED_TRACE(table.toStdString());
        createOlder(table);
        QString from = table;
        QString to = quoted(database) + u'.' + quoted(table);
        nk.SincronizarEstructuras(source, cnn, from, to);
        QString qualifiedSource = sourceDatabase + u'.' + quoted(table);
        const QStringList again = record([&] { nk.SincronizarEstructuras(cnn, cnn, qualifiedSource, to); });
        EXPECT_TRUE(changes(again).isEmpty()) << changes(again).join(u"\n"_qs).toStdString();
    }
    expectAsStatementsSay(source);
    EXPECT_TRUE(presenter->reports.isEmpty());
}

// CreateTable reads the statement's name whole, a point in it included, and
// brings the existing table into step without losing a row.
TEST_F(AwkwardNames, CreateTableKeepsEveryNameAndEveryRow)
{
    const Connection made = TestServer::open(newDatabase(u"direct"_qs));
    for (const QString& table : tableNames + QStringList{u"v1.2"_qs}) {
        SCOPED_TRACE(table.toStdString());
        createOlder(table);
        exec(statement(table), made);
        QString sql = statement(table);
        EXPECT_TRUE(nk.CreateTable(odbc, sql));
        EXPECT_EQ(columns(table), columns(table, made));
        EXPECT_EQ(rows(table), (QStringList{u"1|s1|n1|c1"_qs, u"2|s2|n2|c2"_qs}));
    }
    EXPECT_FALSE(tables().contains(u"__temporal"_qs));
    EXPECT_TRUE(presenter->reports.isEmpty());
}

// A copy writes its names in capitals, which name the same columns.
TEST_F(AwkwardNames, CopyKeepsEveryName)
{
    Connection source = direct();
    Connection copies = TestServer::open(newDatabase(u"copies"_qs));
    for (QString table : tableNames) {
        SCOPED_TRACE(table.toStdString());
        QString destination = quoted(table);

        nk.CrearTabla(source, copies, table, destination);

        EXPECT_EQ(columns(table, copies), columns(table, source));
        EXPECT_EQ(keys(table, copies), keys(table, source));
    }
    EXPECT_TRUE(presenter->reports.isEmpty());
}

// The texts that callers compare: names in backquotes, doubled backquotes
// inside, upper-cased like the rest.
TEST_F(AwkwardNames, GetIndiceAndADOExisteCampoReadAwkwardNames)
{
    const Connection made = direct();
    QString table = u"`"_qs + databases.last() + u"`.`a``b`"_qs;
    QString index = indexName;
    EXPECT_EQ(nk.GetIndice(cnn, table, index), u"KEY `K, (1)`(`FIRST NAME`,`A``B`)"_qs);
    for (qsizetype i = 0; i < columnNames.size(); ++i) {
        QString column = columnNames.at(i);
        SCOPED_TRACE(column.toStdString());
        QString tipo;
        EXPECT_EQ(nk.ADOExisteCampo(cnn, table, column, tipo), QVariant(true));
        EXPECT_EQ(tipo, u"VARCHAR(20) NULL DEFAULT '%1, (%1)  %1'"_qs.arg(i));
    }
    EXPECT_TRUE(presenter->reports.isEmpty());
}

// A caller's own column list may name its columns in backquotes, with
// anything in them, or plainly as before, up to the first space.
TEST_F(AwkwardNames, ColumnListTakesQuotedAndPlainNames)
{
    exec(u"CREATE TABLE lista (id INT NOT NULL, secret VARCHAR(10) NULL)"_qs);
    exec(u"INSERT INTO lista VALUES (1, 's1')"_qs);
    QString table = u"lista"_qs;
    QString list = quoted(crafted) + u" VARCHAR(20) NULL DEFAULT 'a,  b',"_qs + quoted(u"a,b (c)"_qs)
                   + u" DECIMAL(10,2) NOT NULL DEFAULT '1.50',plano   INT   NULL,"_qs + quoted(u"two  spaces"_qs)
                   + u" ENUM('x  y','z') NULL"_qs;

    const QStringList sent = record([&] { nk.SincronizarCampos(cnn, table, list); });

    EXPECT_EQ(changes(sent), QStringList{u"alter table `lista` add `x`` varchar(5) null, drop column secret, add ``y`"
                                         " varchar(20) null default 'a,  b',add `a,b (c)` decimal(10,2)"
                                         " not null default '1.50',add `plano` int null,add `two  spaces`"
                                         " enum('x  y','z') null"_qs});
    EXPECT_EQ(columnOrder(table),
              (QStringList{u"id"_qs, u"secret"_qs, crafted.toLower(), u"a,b (c)"_qs, u"plano"_qs, u"two  spaces"_qs}));
    EXPECT_EQ(columns(table).value(crafted.toLower()), u"varchar(20) | YES | [a,  b] | "_qs);
    EXPECT_TRUE(list.isEmpty());
    EXPECT_TRUE(presenter->reports.isEmpty());
}

} // namespace

} // namespace Tasquel
