/*
 * Runs Connection and Recordset through SQLite's ODBC driver, against a database file in a
 * temporary directory for each test. When the driver is missing, the test is skipped, except when
 * CI is "true", where that is a failure. The tests check what the first file checked against the
 * MySQL server: round trips of Unicode text and NULLs, columns that hold far more than their
 * declared length, iterating over many rows, and driver errors raised as Failure while the
 * connection stays usable.
 */
#include "tasquel/Connection.h"
#include "tasquel/Failure.h"
#include "tasquel/Recordset.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace Tasquel {

namespace {

// Callers give ODBC strings, and not all of them for MariaDB: the layer must
// work with any driver. SQLite's driver is a small one that fetches a row at
// a time and whose columns are described by what was declared, not by what
// they hold.
class OtherDriverTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString driver = u"/usr/lib/x86_64-linux-gnu/odbc/libsqlite3odbc.so"_qs;
        if (!QFileInfo::exists(driver)) {
            if (qEnvironmentVariable("CI") == QLatin1String("true"))
                FAIL() << "SQLite's ODBC driver is not installed (scripts/setup.sh installs it)";
            GTEST_SKIP() << "SQLite's ODBC driver is not installed";
        }
        ASSERT_TRUE(dir.isValid());
        // The database path is inside the temporary directory, so each test starts with an empty
        // database.
        connectionString = u"DRIVER="_qs + driver + u";DATABASE="_qs + dir.filePath(u"prueba.db"_qs) + u";"_qs;
        cnn = Connection::create();
        cnn.Open(connectionString);
    }

    QTemporaryDir dir;
    QString connectionString;
    Connection cnn;
};

TEST_F(OtherDriverTest, RowsTextsAndNullsComeBackAsWritten)
{
    // Each repeat is 12 UTF-16 code units, the emoji taking two, so the text is 6000 units long.
    // That is far past the ten declared for Nombre.
    const QString longText = QString(u"ñandú 漢字 😀 "_qs).repeated(500);
    cnn.Execute(u"CREATE TABLE Personas (Id INTEGER, Nombre VARCHAR(10), Nota TEXT)"_qs);
    // The second argument to Execute receives the number of rows the statement changed: three
    // here.
    int affected = 0;
    cnn.Execute(u"INSERT INTO Personas VALUES (1, 'Año', NULL), (2, NULL, 'x'), (3, '"_qs + longText + u"', '"_qs
                    + longText + u"')"_qs,
                affected);
    EXPECT_EQ(affected, 3);
    Recordset rs = cnn.Execute(u"SELECT Id, Nombre, Nota FROM Personas ORDER BY Id"_qs);
    // The count must be known at once, even though this driver delivers rows one at a time.
    ASSERT_EQ(rs.RecordCount(), 3);
    EXPECT_EQ(rs.Fields(u"nombre"_qs).Value().toString(), u"Año"_qs);
    EXPECT_TRUE(rs.Fields(u"Nota"_qs).Value().isNull());
    rs.MoveNext();
    EXPECT_TRUE(rs.Fields(u"Nombre"_qs).Value().isNull());
    EXPECT_EQ(rs.Fields(u"Nota"_qs).Value().toString(), u"x"_qs);
    rs.MoveNext();
    // Declared ten characters long, holding thousands.
    EXPECT_EQ(rs.Fields(u"Nombre"_qs).Value().toString(), longText);
    EXPECT_EQ(rs.Fields(u"Nota"_qs).Value().toString(), longText);
    EXPECT_EQ(rs.Fields(u"Id"_qs).Value().toInt(), 3);
}

TEST_F(OtherDriverTest, ManyRowsAndTheDriversOwnFailures)
{
    cnn.Execute(u"CREATE TABLE Numeros (N INTEGER)"_qs);
    // The recursive query produces the numbers 1 through 300 in one statement, so there is no need
    // for 300 inserts.
    cnn.Execute(u"WITH RECURSIVE s(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM s WHERE n < 300) "
                "INSERT INTO Numeros SELECT n FROM s"_qs);
    Recordset rs = cnn.Execute(u"SELECT N FROM Numeros ORDER BY N"_qs);
    ASSERT_EQ(rs.RecordCount(), 300);
    // n and the recordset advance together, so row n must hold the value n.
    for (int n = 1; n <= 300; ++n, rs.MoveNext())
        ASSERT_EQ(rs.Fields(0).Value().toInt(), n);

    try {
        cnn.Execute(u"SELECT * FROM NoExiste"_qs);
        FAIL() << "the statement must fail";
    } catch (const Failure& failure) {
        // The driver's own text must reach the Failure and name the missing table. The count
        // afterwards shows that the error left the connection usable.
        EXPECT_TRUE(failure.description().contains(u"NoExiste"_qs)) << failure.description().toStdString();
        EXPECT_FALSE(failure.connectionLost());
    }
    EXPECT_EQ(cnn.Execute(u"SELECT COUNT(*) FROM Numeros"_qs).Fields(0).Value().toInt(), 300);
}

} // namespace

} // namespace Tasquel
