/*
 * Checks how SincronizarEstructuras and SincronizarCampos bring a destination table's columns in
 * line with a source's, both on the one connection cnn. Each test builds its tables with exec,
 * runs the sync inside record to capture the statements sent, then compares what changes picks out
 * of them, the resulting column definitions and order, and often a second run that must change
 * nothing. Cases that need several table pairs number the names so each pair is fresh. Refusals
 * are checked through the presenter's reports and their trace.
 */
#include "SyncFixture.h"

namespace Tasquel {

namespace {

class FieldSync : public SyncFixture {
protected:
    // `destination` has, for every column of `source`, the same definition.
    void expectColumnsOf(const QString& source, const QString& destination)
    {
        const QMap<QString, QString> wanted = columns(source);
        const QMap<QString, QString> got = columns(destination);
        // Only the source's columns are walked, so a column the destination alone has, such as
        // propia in the first alter case, goes unchecked. A column missing from the destination
        // fails, because QMap::value then yields an empty QString.
        for (auto it = wanted.cbegin(); it != wanted.cend(); ++it) {
            SCOPED_TRACE(it.key().toStdString());
            EXPECT_EQ(got.value(it.key()), it.value());
        }
    }

    // Names of the two tables most tests sync; each test creates the tables itself.
    QString fuente = u"fuente"_qs;
    QString destino = u"destino"_qs;
};

TEST_F(FieldSync, MissingDestinationIsOnlyCopied)
{
    exec(u"CREATE TABLE fuente (id INT NOT NULL, a VARCHAR(5) NULL, PRIMARY KEY (id), KEY k_a (a))"_qs);
    bool result = true;

    const QStringList sent = record([&] { result = nk.SincronizarEstructuras(cnn, cnn, fuente, destino); });

    // The expected result is false both here, where the whole table is created, and for equal
    // tables in the next test.
    EXPECT_FALSE(result);
    ASSERT_EQ(changes(sent).size(), 1) << sent.join(u"\n"_qs).toStdString();
    // The copy names the destination in upper case, unlike the lower-case alters the other tests
    // expect.
    EXPECT_TRUE(changes(sent).first().startsWith(u"CREATE TABLE IF NOT EXISTS `DESTINO`"_qs));
    EXPECT_EQ(startingWith(sent, u"SHOW KEYS"_qs).size(), 1) << "the index pass ran after the copy";
    // The copy carries every column definition and every key of the source.
    EXPECT_EQ(columns(destino), columns(fuente));
    EXPECT_EQ(keys(destino), keys(fuente));
    EXPECT_TRUE(presenter->reports.isEmpty());
}

TEST_F(FieldSync, EqualTablesSendNoAlterAndStillRunTheIndexPass)
{
    const QString definition = u" (id INT NOT NULL AUTO_INCREMENT, nombre VARCHAR(20) NOT NULL DEFAULT 'Ana',"
                               " precio DECIMAL(10,2) NOT NULL DEFAULT 0.00, PRIMARY KEY (id))"_qs;
    exec(u"CREATE TABLE fuente"_qs + definition);
    exec(u"CREATE TABLE destino"_qs + definition);
    bool result = true;

    const QStringList sent = record([&] { result = nk.SincronizarEstructuras(cnn, cnn, fuente, destino); });

    EXPECT_FALSE(result);
    EXPECT_TRUE(changes(sent).isEmpty()) << changes(sent).join(u"\n"_qs).toStdString();
    // The index pass still reads the source's keys, with the text exactly as sent, even when no
    // column differs.
    EXPECT_TRUE(sent.contains(u"show keys from `fuente`"_qs));
    EXPECT_TRUE(presenter->reports.isEmpty());
}

// Where columns land: only the first clause of the statement may carry
// AFTER, so a missing column is placed after its predecessor only when no
// other clause came before it.
TEST_F(FieldSync, AlterStatementAddsAndChangesInOneStatement)
{
    // alter is the one changing statement expected; order is the destination's column order after
    // the sync.
    struct Case {
        const char* name;
        QString source;
        QString destination;
        QString alter;
        QStringList order;
    };
    // Worked cases: with a, b, c, d against a, d, b takes AFTER `a`, but c, in the second clause,
    // goes to the end, giving a, b, d, c. In the third case the change of b comes first, so c is
    // added without AFTER. z has no predecessor and lands last. The server writes INT as int(11).
    const QList<Case> cases = {
        {"one missing column, after its predecessor", u"a INT, b INT, c INT"_qs, u"a INT, c INT, propia INT"_qs,
         u"alter table `destino1` add `b` int(11) null  after `a`"_qs, {u"a"_qs, u"b"_qs, u"c"_qs, u"propia"_qs}},
        {"two missing columns: the second goes to the end", u"a INT, b INT, c INT, d INT"_qs, u"a INT, d INT"_qs,
         u"alter table `destino2` add `b` int(11) null  after `a`,add `c` int(11) null "_qs,
         {u"a"_qs, u"b"_qs, u"d"_qs, u"c"_qs}},
        {"a changed column first takes AFTER away", u"a INT, b VARCHAR(20) NULL, c INT"_qs,
         u"a INT, b VARCHAR(10) NULL"_qs,
         u"alter table `destino3` change `b` `b` varchar(20) null ,add `c` int(11) null "_qs,
         {u"a"_qs, u"b"_qs, u"c"_qs}},
        {"a missing first column has no predecessor", u"z INT, a INT"_qs, u"a INT"_qs,
         u"alter table `destino4` add `z` int(11) null "_qs, {u"a"_qs, u"z"_qs}},
        {"an auto-increment column carries no default",
         u"id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, a INT NOT NULL DEFAULT 7"_qs,
         u"id INT NOT NULL PRIMARY KEY, a INT NOT NULL DEFAULT 7"_qs,
         u"alter table `destino5` change `id` `id` int(11) not null auto_increment"_qs, {u"id"_qs, u"a"_qs}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Tables stay from one case to the next, so each case numbers its own pair.
        QString source = u"fuente"_qs + QString::number(++n);
        QString destination = u"destino"_qs + QString::number(n);
        exec(u"CREATE TABLE "_qs + source + u" ("_qs + c.source + u')');
        exec(u"CREATE TABLE "_qs + destination + u" ("_qs + c.destination + u')');

        const QStringList sent = record([&] { nk.SincronizarEstructuras(cnn, cnn, source, destination); });

        EXPECT_EQ(changes(sent), QStringList{c.alter});
        EXPECT_EQ(columnOrder(destination), c.order);
        expectColumnsOf(source, destination);
        // A second sync must find nothing left, which proves the statement made the tables equal.
        const QStringList again = record([&] { nk.SincronizarEstructuras(cnn, cnn, source, destination); });
        EXPECT_TRUE(changes(again).isEmpty()) << changes(again).join(u"\n"_qs).toStdString();
    }
    EXPECT_TRUE(presenter->reports.isEmpty());
}

// Case, spacing and a default of one space against none are no difference;
// spaces inside a literal are part of the value.
TEST_F(FieldSync, ComparisonIgnoresCaseSpacingAndASingleSpaceDefault)
{
    // Only the destination exists; each case hands SincronizarCampos a column list to compare
    // against it.
    exec(u"CREATE TABLE destino (nombre VARCHAR(20) NOT NULL DEFAULT 'abc', n INT NULL,"
         " precio DECIMAL(10,2) NOT NULL DEFAULT 0.00)"_qs);
    // Cases 3 and 4: a default of ' ' matches no default, and decimal(10, 2) with '0.00' matches
    // the stored DECIMAL(10,2) default 0.00. The alters carry over: case 5 leaves nombre as
    // varchar(30) default 'abc'. Cases 6 and 7 then change only the default, to 'a  bc' and then
    // to 'a bc'.
    const QList<std::pair<QString, QStringList>> cases = {
        {u"nombre varchar(20) not null default 'abc' "_qs, {}},
        {u"nombre VARCHAR(20)   NOT  NULL DEFAULT 'abc'"_qs, {}},
        {u"n INT(11) NULL DEFAULT ' '"_qs, {}},
        {u"n int(11) NULL ,precio decimal(10, 2) NOT NULL DEFAULT '0.00' "_qs, {}},
        {u"nombre VARCHAR(30) NOT NULL DEFAULT 'abc'"_qs,
         {u"alter table `destino` change `nombre` `nombre` varchar(30) not null default 'abc'"_qs}},
        {u"nombre VARCHAR(30) NOT NULL DEFAULT 'a  bc'"_qs,
         {u"alter table `destino` change `nombre` `nombre` varchar(30) not null default 'a  bc'"_qs}},
        {u"nombre VARCHAR(30) NOT NULL DEFAULT 'a bc'"_qs,
         {u"alter table `destino` change `nombre` `nombre` varchar(30) not null default 'a bc'"_qs}},
    };
    // The pair is copied out of the const list so that the sync can empty list.
    for (auto [list, alters] : cases) {
        SCOPED_TRACE(list.toStdString());
        const QStringList sent = record([&] { nk.SincronizarCampos(cnn, destino, list); });
        EXPECT_EQ(changes(sent), alters);
        EXPECT_TRUE(list.isEmpty()) << "the list is consumed";
    }
    EXPECT_TRUE(presenter->reports.isEmpty());
}

// Commas inside parentheses and quotes belong to their column; defaults
// travel as Texto writes them, runs of spaces in them included, and the
// current-timestamp function as a function. Missing columns are added whole and differing ones changed
// whole; a second pass finds nothing left to do.
TEST_F(FieldSync, EveryKindOfColumnIsAddedOrChangedWhole)
{
    // The fixture's awkwardColumns sit between id and the three columns listed here.
    exec(u"CREATE TABLE fuente (id INT NOT NULL,"_qs + awkwardColumns +
         u"hoy DATE NULL DEFAULT curdate(),"
         "bandera BIT(1) NOT NULL DEFAULT b'1',"
         "cantidad INT NOT NULL DEFAULT 1"
         ")"_qs);
    // The source's order is also the order the destination must end with.
    const QStringList names = columnOrder(fuente);
    QStringList asVarchar;
    // id is skipped because both destinations already have it.
    for (const QString& name : names.mid(1))
        asVarchar.append(name + u" VARCHAR(1) NULL"_qs);
    const QList<std::pair<const char*, QString>> destinations = {
        {"only the first column", u"id INT NOT NULL"_qs},
        {"every column, of another type", u"id INT NOT NULL, "_qs + asVarchar.join(u", "_qs)},
    };
    int n = 0;
    for (const auto& [name, definition] : destinations) {
        SCOPED_TRACE(name);
        QString destination = u"destino"_qs + QString::number(++n);
        exec(u"CREATE TABLE "_qs + destination + u" ("_qs + definition + u')');

        const QStringList sent = record([&] { nk.SincronizarEstructuras(cnn, cnn, fuente, destination); });

        // However many columns are added or changed, they all go in one alter statement.
        EXPECT_EQ(startingWith(sent, u"alter table"_qs).size(), 1) << sent.join(u"\n"_qs).toStdString();
        expectColumnsOf(fuente, destination);
        EXPECT_EQ(columnOrder(destination), names);
        const QStringList again = record([&] { nk.SincronizarEstructuras(cnn, cnn, fuente, destination); });
        EXPECT_TRUE(changes(again).isEmpty()) << changes(again).join(u"\n"_qs).toStdString();
    }
    EXPECT_TRUE(presenter->reports.isEmpty());
}

// A refused ALTER TABLE is CNNEXECUTE's to report, inside ADOCrearCampo.
TEST_F(FieldSync, RefusedAlterIsReportedWithTheWholeTrace)
{
    exec(u"CREATE TABLE destino (a INT)"_qs);
    // The server refuses the invented type, so the ADD fails.
    QString list = u"c TIPO_INVENTADO"_qs;

    nk.SincronizarCampos(cnn, destino, list);

    ASSERT_EQ(presenter->reports.size(), 1);
    const ErrorReport& report = presenter->reports.first();
    EXPECT_EQ(report.number(), 4161); // unknown data type
    // Two entries: ADOCrearCampo as the outer procedure, then CNNEXECUTE with the refused
    // statement.
    ASSERT_EQ(report.trace().size(), 2);
    EXPECT_EQ(report.trace().at(0), u"nkMySQL:ADOCrearCampo(destino)"_qs);
    EXPECT_TRUE(report.trace().at(1).startsWith(u"nkMySQL:CNNEXECUTE("_qs));
    // The refused statement is written in upper case, unlike the lower-case alters of the sync
    // tests.
    EXPECT_TRUE(report.trace().at(1).endsWith(u",ALTER TABLE `destino` ADD `c` TIPO_INVENTADO)"_qs))
        << report.trace().at(1).toStdString();
    // The list is consumed even though its column was refused, and the destination keeps only a.
    EXPECT_TRUE(list.isEmpty());
    EXPECT_EQ(columnOrder(destino), QStringList{u"a"_qs});
}

} // namespace

} // namespace Tasquel
