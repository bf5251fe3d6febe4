/*
 * Copies a table's definition on a live server and checks the result through SyncFixture. Each
 * test creates a source table with exec, runs nk.CrearTabla with a source and a destination
 * connection, then compares the destination's columns, keys and engine with the source's. record
 * captures the statements sent during the call, so the tests can pin down the exact query
 * sequence. changes(sent) narrows that list to the statement that builds the table, as the lone
 * CREATE expected in the second test shows. presenter->reports collects failures raised through
 * the error protocol, and only the missing-source test expects any.
 */
#include "SyncFixture.h"

namespace Tasquel {

namespace {

// Holds the source and destination names most tests share; FirstColumnDefaults builds numbered
// names of its own so its cases don't collide.
class TableCopy : public SyncFixture {
protected:
    QString origen = u"origen"_qs;
    QString copia = u"copia"_qs;
};

TEST_F(TableCopy, WritesOneUpperCasedStatementFromFieldsAndKeys)
{
    exec(u"CREATE TABLE origen (id INT(11) NOT NULL AUTO_INCREMENT, nombre VARCHAR(50) NULL,"
         " PRIMARY KEY (id), KEY idx_nombre (nombre))"_qs);

    // Passing cnn twice copies within the same database; record returns, in order, every statement
    // sent while the lambda runs.
    const QStringList sent = record([&] { nk.CrearTabla(cnn, cnn, origen, copia); });

    // The sequence is: the field list, then the defaults read from information_schema, then the
    // keys, then one CREATE. In that CREATE every identifier and type text is upper-cased and
    // backquoted, and the engine is written as MYISAM. The spacing is pinned exactly: a space
    // before the comma after the last column and none between columns.
    EXPECT_EQ(sent, (QStringList{
                        u"SHOW FIELDS FROM `origen`"_qs,
                        u"SELECT COLUMN_NAME, COLUMN_DEFAULT FROM information_schema.COLUMNS"
                        " WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = 'origen'"_qs,
                        u"SHOW KEYS FROM `origen`"_qs,
                        u"CREATE TABLE IF NOT EXISTS `COPIA` (`ID` INT(11) NOT NULL AUTO_INCREMENT,"
                        "`NOMBRE` VARCHAR(50) NULL , PRIMARY KEY (`ID`), KEY `IDX_NOMBRE` (`NOMBRE`))"
                        " ENGINE=MYISAM;"_qs,
                    }));
    EXPECT_EQ(columns(copia), columns(origen));
    EXPECT_EQ(keys(copia), keys(origen));
    // The server reports the engine in its own spelling, so the upper-cased clause in the
    // statement reads back as MyISAM.
    EXPECT_EQ(engine(copia), u"MyISAM"_qs);
    EXPECT_TRUE(presenter->reports.isEmpty());
}

TEST_F(TableCopy, WithoutIndexesTheStatementJustClosesItsColumns)
{
    exec(u"CREATE TABLE origen (codigo INT NULL, nombre VARCHAR(10) NULL)"_qs);

    const QStringList sent = record([&] { nk.CrearTabla(cnn, cnn, origen, copia); });

    // With no keys, the last column's trailing space is followed directly by the closing
    // parenthesis and no ENGINE clause. The bare INT comes out as INT(11), the width taken from
    // the source's field list.
    EXPECT_EQ(changes(sent),
              QStringList{u"CREATE TABLE IF NOT EXISTS `COPIA` (`CODIGO` INT(11) NULL ,`NOMBRE` VARCHAR(10) NULL )"_qs});
    EXPECT_EQ(columns(copia), columns(origen));
    EXPECT_TRUE(presenter->reports.isEmpty());
}

// Copied to a database on another connection, every kind of column comes
// back as it was: the upper-casing must spare quoted defaults and enumeration
// members, the current-timestamp function must stay a function, an empty
// text stays a default, and commas, parentheses, quotes and backslashes in
// defaults survive. Every index becomes a plain key over the same columns.
TEST_F(TableCopy, CopyToAnotherConnectionKeepsEveryKindOfColumn)
{
    exec(u"CREATE TABLE origen ("
         "id INT NOT NULL AUTO_INCREMENT,"
         "codigo VARCHAR(10) NOT NULL DEFAULT 'abc',"
         "NombreMixto VARCHAR(30) NULL,"_qs + awkwardColumns +
         u"texto TEXT NULL,"
         "hoy DATE NULL DEFAULT curdate(),"
         "bandera BIT(1) NOT NULL DEFAULT b'1',"
         "cantidad INT NOT NULL DEFAULT 1,"
         "fecha DATE NULL,"
         "PRIMARY KEY (id),"
         "UNIQUE KEY uk_codigo (codigo),"
         "KEY idx_multi (estado, fecha),"
         "FULLTEXT KEY ft_nombre (NombreMixto),"
         "KEY idx_pref (coma(5))"
         ") ENGINE=MyISAM"_qs);
    // Guards the premise: the backslash default must reach the server intact before the copy can
    // be judged on it. Descriptions read type | null | [default] | extra.
    ASSERT_EQ(columns(origen).value(u"barra"_qs), u"varchar(20) | YES | [x\\y] | "_qs);
    // A second database on its own connection, so the copy must read through cnn and write through
    // other.
    Connection other = TestServer::open(newDatabase(u"b"_qs));

    nk.CrearTabla(cnn, other, origen, copia);

    EXPECT_TRUE(presenter->reports.isEmpty());
    EXPECT_EQ(columns(copia, other), columns(origen));
    // Index kinds collapse in the copy: unique and fulltext keys come back as non-unique BTREE,
    // and the prefix length on coma is dropped; names appear lower-cased in this listing.
    EXPECT_EQ(keys(copia, other), (QMap<QString, QString>{
                                      {u"primary"_qs, u"unique BTREE (id)"_qs},
                                      {u"uk_codigo"_qs, u"non-unique BTREE (codigo)"_qs},
                                      {u"idx_multi"_qs, u"non-unique BTREE (estado, fecha)"_qs},
                                      {u"ft_nombre"_qs, u"non-unique BTREE (nombremixto)"_qs},
                                      {u"idx_pref"_qs, u"non-unique BTREE (coma)"_qs},
                                  }));
    // The copy lands only on the target connection; nothing named copia appears beside the source.
    EXPECT_TRUE(tables().contains(origen));
    EXPECT_FALSE(tables().contains(copia));
}

// The first column never gets a default it does not have (a DEFAULT '' on a
// number column is refused), and one named ID gets none at all.
TEST_F(TableCopy, FirstColumnDefaults)
{
    // columns is the source column list, column the (lower-cased) name to inspect in the copy, and
    // copiedDefault the bracketed default or <null> expected in its description.
    struct Case {
        QString columns;
        QString column;
        QString copiedDefault;
    };
    // A first column spelled Id loses its default 0. A quoted text default survives, and a number
    // without a default gets none rather than ''. An explicit '' survives. An ID in second place
    // keeps its default 5, so only the first position triggers dropping it.
    const QList<Case> cases = {
        {u"Id INT NOT NULL DEFAULT 0, b INT NULL"_qs, u"id"_qs, u"<null>"_qs},
        {u"codigo VARCHAR(5) NOT NULL DEFAULT 'x', b INT NULL"_qs, u"codigo"_qs, u"[x]"_qs},
        {u"codigo INT NOT NULL, b INT NULL"_qs, u"codigo"_qs, u"<null>"_qs},
        {u"codigo VARCHAR(5) NOT NULL DEFAULT '', b INT NULL"_qs, u"codigo"_qs, u"[]"_qs},
        {u"codigo INT NOT NULL, ID INT NOT NULL DEFAULT 5"_qs, u"id"_qs, u"[5]"_qs},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.columns.toStdString());
        // Each pass needs fresh names: a reused destination would already exist and be left
        // untouched, masking the case.
        QString source = u"origen"_qs + QString::number(++n);
        QString destination = u"copia"_qs + QString::number(n);
        exec(u"CREATE TABLE "_qs + source + u" ("_qs + c.columns + u')');

        nk.CrearTabla(cnn, cnn, source, destination);

        ASSERT_TRUE(tables().contains(destination));
        const QMap<QString, QString> copied = columns(destination);
        // The default is framed by its separators, so that for example "[]" cannot match inside
        // some other part of the description.
        EXPECT_TRUE(copied.value(c.column).contains(u" | "_qs + c.copiedDefault + u" | "_qs))
            << copied.value(c.column).toStdString();
        // Every column except the one under test must copy exactly.
        QMap<QString, QString> others = columns(source);
        others.remove(c.column);
        for (auto it = others.cbegin(); it != others.cend(); ++it)
            EXPECT_EQ(copied.value(it.key()), it.value());
    }
    EXPECT_TRUE(presenter->reports.isEmpty());
}

TEST_F(TableCopy, ExistingDestinationIsLeftAsItIs)
{
    exec(u"CREATE TABLE origen (a INT, b INT, KEY k_a (a))"_qs);
    exec(u"CREATE TABLE copia (otra VARCHAR(3) NULL)"_qs);
    const QMap<QString, QString> before = columns(copia);

    // The statement uses IF NOT EXISTS, so the server skips the copy without an error: the
    // existing table keeps its one column and gains no keys.
    nk.CrearTabla(cnn, cnn, origen, copia);

    EXPECT_EQ(columns(copia), before);
    EXPECT_TRUE(keys(copia).isEmpty());
    EXPECT_TRUE(presenter->reports.isEmpty());
}

TEST_F(TableCopy, MissingSourceFailsThroughTheProtocolAndSendsNothing)
{
    QString missing = u"no_existe"_qs;

    const QStringList sent = record([&] { nk.CrearTabla(cnn, cnn, missing, copia); });

    // A missing source surfaces as exactly one report carrying server error 1146 and the table's
    // name, with a one-entry trace.
    ASSERT_EQ(presenter->reports.size(), 1);
    const ErrorReport& report = presenter->reports.first();
    EXPECT_EQ(report.number(), 1146);
    EXPECT_TRUE(report.description().contains(u"no_existe"_qs)) << report.description().toStdString();
    ASSERT_EQ(report.trace().size(), 1);
    // Only the routine prefix and the trailing source and destination names are pinned; the
    // connection arguments in between are not.
    EXPECT_TRUE(report.trace().first().startsWith(u"nkMySQL:CrearTabla("_qs));
    EXPECT_TRUE(report.trace().first().endsWith(u",no_existe,copia)"_qs)) << report.trace().first().toStdString();
    // The failure comes from the first read, before any CREATE is sent, so the destination never
    // appears.
    EXPECT_TRUE(changes(sent).isEmpty()) << changes(sent).join(u"\n"_qs).toStdString();
    EXPECT_FALSE(tables().contains(copia));
}

} // namespace

} // namespace Tasquel
