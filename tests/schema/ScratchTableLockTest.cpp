#include "SyncFixture.h"

#include "tasquel/Failure.h"
#include "tasquel/ScratchTableLock.h"

#include <optional>

namespace Tasquel {

namespace {

class ScratchTableLockTest : public SyncFixture {
protected:
    void TearDown() override
    {
        ScratchTableLock::setTimeout(ScratchTableLock::defaultTimeoutSeconds);
        SyncFixture::TearDown();
    }

    QString existing = u"CREATE TABLE clientes (id INT NOT NULL)"_qs;
    QString wanted = u"CREATE TABLE clientes (id INT NOT NULL, nombre VARCHAR(20) NULL)"_qs;
};

// While another update of the database holds the scratch table, an update
// waits for it; once the timeout has passed it fails, saying why, and has
// changed nothing. When the other lets go, the same update goes through.
TEST_F(ScratchTableLockTest, AnUpdateWaitsForAnotherAndFailsClearlyAfterTheTimeout)
{
    exec(existing);
    ScratchTableLock::setTimeout(1);
    std::optional<ScratchTableLock> other;
    other.emplace(TestServer::open(database));

    QStringList sent;
    try {
        sent = record([&] { nk.CreateTable(odbc, wanted); });
        ADD_FAILURE() << "the update did not wait for the other one";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.number(), 1205);
        EXPECT_EQ(failure.description(), u"The scratch table __TEMPORAL of database "_qs + database
                                             + u" is in use by another structure update; waited 1 seconds for it "
                                               "to be free"_qs);
    }
    EXPECT_TRUE(changes(sent).isEmpty()) << changes(sent).join(u"\n"_qs).toStdString();
    EXPECT_EQ(columnOrder(u"clientes"_qs), QStringList{u"id"_qs});

    other.reset();
    EXPECT_TRUE(nk.CreateTable(odbc, wanted));
    EXPECT_EQ(columnOrder(u"clientes"_qs), (QStringList{u"id"_qs, u"nombre"_qs}));
    EXPECT_TRUE(presenter->reports.isEmpty());
}

// A new table is made under the lock too: two updates that both find it
// missing would both try to create it.
TEST_F(ScratchTableLockTest, ANewTableWaitsAsWell)
{
    ScratchTableLock::setTimeout(0);
    const ScratchTableLock other(TestServer::open(database));

    EXPECT_THROW(nk.CreateTable(odbc, wanted), Failure);
    EXPECT_TRUE(tables().isEmpty());
}

// The lock belongs to one database: an update of another one goes ahead.
TEST_F(ScratchTableLockTest, UpdatesOfOtherDatabasesDoNotWait)
{
    ScratchTableLock::setTimeout(0);
    const ScratchTableLock other(TestServer::open(database));
    const QString elsewhere = newDatabase(u"b"_qs);
    QString odbcElsewhere = TestServer::connectionString(elsewhere);
    TestServer::execute(TestServer::open(elsewhere), existing);

    EXPECT_TRUE(nk.CreateTable(odbcElsewhere, wanted));
    EXPECT_EQ(columnOrder(u"clientes"_qs, TestServer::open(elsewhere)), (QStringList{u"id"_qs, u"nombre"_qs}));
}

// A failure that ends the update on its way through the scratch table still
// lets go of the lock: here the scratch table cannot be built, the sync's
// read of it is aborted, and its failure ends CreateTable.
TEST_F(ScratchTableLockTest, TheLockIsLetGoWhenTheUpdateFails)
{
    exec(existing);
    QString broken = u"CREATE TABLE clientes (id INT NOT NULL, x NO_SUCH_TYPE)"_qs;

    recorder->statements.clear();
    EXPECT_THROW(nk.CreateTable(odbc, broken), Failure);

    const QStringList& sent = recorder->statements;
    ASSERT_FALSE(sent.isEmpty());
    EXPECT_TRUE(sent.first().startsWith(u"SELECT GET_LOCK("_qs)) << sent.first().toStdString();
    EXPECT_TRUE(sent.last().startsWith(u"SELECT RELEASE_LOCK("_qs)) << sent.last().toStdString();
    EXPECT_FALSE(presenter->reports.isEmpty());
}

} // namespace

} // namespace Tasquel
