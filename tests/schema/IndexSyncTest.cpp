/*
 * Checks the index side of the sync. GetIndice turns one named index of a table into a single
 * normalised definition. SincronizarIndices compares the source's indexes with the destination's
 * and sends a statement for each one that differs. Tables are built with exec and statements
 * captured with record. After the sync the keys are read back with keys, a second pass must send
 * nothing, and a refused statement must reach the presenter's reports.
 */
#include "SyncFixture.h"

namespace Tasquel {

namespace {

class IndexSync : public SyncFixture {
protected:
    QString fuente = u"fuente"_qs;
    QString destino = u"destino"_qs;
};

TEST_F(IndexSync, GetIndiceGivesOneNormalisedDefinition)
{
    // straße and its index are declared after other keys, which MySQL allows in any order.
    exec(u"CREATE TABLE indices (id INT NOT NULL, email VARCHAR(50) NULL, fecha DATE NULL, hora TIME NULL,"
         " texto VARCHAR(200) NULL, NombreMixto VARCHAR(50) NULL,"
         " PRIMARY KEY (id), UNIQUE KEY email_uk (email), KEY idx_fecha (fecha, hora), KEY idx_orden (hora, fecha),"
         " straße VARCHAR(20) NULL,"
         " FULLTEXT KEY ft_texto (texto), KEY idx_pref (NombreMixto(10)), KEY straße_k (straße)) ENGINE=MyISAM"_qs);
    QString table = u"indices"_qs;
    // Lookups ignore case, as PRIMARY and primary show, and the text is upper-cased. Column order
    // is kept: idx_fecha and idx_orden differ only by it. The prefix length 10 of idx_pref is
    // dropped. PRIMARY and UNIQUE keep a space before the parenthesis, while KEY and FULLTEXT KEY
    // have none. An unknown name gives a null QString.
    const QList<std::pair<QString, QString>> cases = {
        {u"PRIMARY"_qs, u"PRIMARY KEY (`ID`)"_qs},
        {u"primary"_qs, u"PRIMARY KEY (`ID`)"_qs},
        {u"email_uk"_qs, u"UNIQUE KEY `EMAIL_UK` (`EMAIL`)"_qs},
        {u"Email_UK"_qs, u"UNIQUE KEY `EMAIL_UK` (`EMAIL`)"_qs},
        {u"idx_fecha"_qs, u"KEY `IDX_FECHA`(`FECHA`,`HORA`)"_qs},
        {u"idx_orden"_qs, u"KEY `IDX_ORDEN`(`HORA`,`FECHA`)"_qs},
        {u"ft_texto"_qs, u"FULLTEXT KEY `FT_TEXTO`(`TEXTO`)"_qs},
        {u"idx_pref"_qs, u"KEY `IDX_PREF`(`NOMBREMIXTO`)"_qs},
        // Upper-cased one character for one, so that the text still names
        // the column: ß has no capital of its own.
        {u"straße_k"_qs, u"KEY `STRAßE_K`(`STRAßE`)"_qs},
        {u"nada"_qs, QString()},
    };
    for (auto [name, expected] : cases) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(nk.GetIndice(cnn, table, name), expected);
    }
    EXPECT_TRUE(presenter->reports.isEmpty());
}

// One statement for each differing index, in whatever order the server lists
// the source's indexes; indexes equal but for the case of their names, and
// indexes only in the destination, are left alone.
TEST_F(IndexSync, EachDifferingIndexIsAddedOrRebuiltInOneStatement)
{
    // The two tables share their columns so that only their indexes differ.
    const QString columnsText = u"id INT NOT NULL, a INT NOT NULL, b INT NULL, c VARCHAR(20) NULL, t VARCHAR(200) NULL"_qs;
    exec(u"CREATE TABLE fuente ("_qs + columnsText
         + u", PRIMARY KEY (id, a), KEY k_igual (a), KEY k_falta (b), KEY k_cols (a, b), KEY k_orden (b, a),"
           " UNIQUE KEY k_unico (c), FULLTEXT KEY ft (t)) ENGINE=MyISAM"_qs);
    // Against the source: K_IGUAL differs only in the case of its name, so it is left alone.
    // k_falta and ft are missing, so they are added. k_cols has fewer columns, k_orden another
    // order, k_unico is not unique and the primary key lacks a. Those four are each dropped and
    // added again. k_propia is the destination's own.
    exec(u"CREATE TABLE destino ("_qs + columnsText
         + u", PRIMARY KEY (id), KEY K_IGUAL (a), KEY k_cols (a), KEY k_orden (a, b), KEY k_unico (c),"
           " KEY k_propia (b)) ENGINE=MyISAM"_qs);

    QStringList alters = record([&] { nk.SincronizarIndices(cnn, cnn, fuente, destino); });

    alters = changes(alters);
    // Sorting removes the server's listing order from the comparison.
    alters.sort();
    EXPECT_EQ(alters, (QStringList{
                          u"alter table `destino` add fulltext key `ft`(`t`)"_qs,
                          u"alter table `destino` add key `k_falta`(`b`)"_qs,
                          u"alter table `destino` drop key `k_cols`, add key `k_cols`(`a`,`b`)"_qs,
                          u"alter table `destino` drop key `k_orden`, add key `k_orden`(`b`,`a`)"_qs,
                          u"alter table `destino` drop key `k_unico`, add unique key `k_unico` (`c`)"_qs,
                          u"alter table `destino` drop key `primary`, add primary key (`id`,`a`)"_qs,
                      }));
    QMap<QString, QString> expected = keys(fuente);
    // The destination ends with the source's keys plus its own k_propia.
    expected.insert(u"k_propia"_qs, u"non-unique BTREE (b)"_qs);
    EXPECT_EQ(keys(destino), expected);
    const QStringList again = record([&] { nk.SincronizarIndices(cnn, cnn, fuente, destino); });
    EXPECT_TRUE(changes(again).isEmpty()) << changes(again).join(u"\n"_qs).toStdString();
    EXPECT_TRUE(presenter->reports.isEmpty());
}

// The pass has no trace of its own: the refusal is CNNEXECUTE's alone, and
// the next index is still handled.
TEST_F(IndexSync, RefusedIndexIsReportedAndTheNextOneStillHandled)
{
    exec(u"CREATE TABLE fuente (a INT NOT NULL, b INT NULL, PRIMARY KEY (a), KEY k_b (b))"_qs);
    exec(u"CREATE TABLE destino (a INT NOT NULL, b INT NULL)"_qs);
    // The two rows share a = 1, so a primary key on a fails with MySQL's duplicate-entry error
    // 1062.
    exec(u"INSERT INTO destino VALUES (1, 1), (1, 2)"_qs);

    nk.SincronizarIndices(cnn, cnn, fuente, destino);

    ASSERT_EQ(presenter->reports.size(), 1);
    const ErrorReport& report = presenter->reports.first();
    EXPECT_EQ(report.number(), 1062);
    // A single entry: no outer procedure of the pass is on the trace.
    ASSERT_EQ(report.trace().size(), 1);
    EXPECT_TRUE(report.trace().first().startsWith(u"nkMySQL:CNNEXECUTE("_qs));
    EXPECT_TRUE(report.trace().first().endsWith(u",ALTER TABLE `destino` ADD PRIMARY KEY (`A`))"_qs))
        << report.trace().first().toStdString();
    // The refused primary key is absent while k_b, handled after it, was still added.
    EXPECT_EQ(keys(destino), (QMap<QString, QString>{{u"k_b"_qs, u"non-unique BTREE (b)"_qs}}));
}

} // namespace

} // namespace Tasquel
