/*
 * Runs the benchmark's administrative statements over a server connection and derives the
 * connection string of the benchmark database. Each method opens and closes its own connection.
 */
#include "BenchDatabase.h"

#include "tasquel/Connection.h"
#include "tasquel/ConnectionString.h"
#include "tasquel/Field.h"
#include "tasquel/Recordset.h"

namespace Tasquel::Bench {

BenchDatabase::BenchDatabase(const QString& serverConnectionString, const QString& name)
    : serverConnectionString_(serverConnectionString),
      name_(name),
      connectionString_(withDatabase(serverConnectionString, name))
{
}

void BenchDatabase::recreate() const
{
    Connection connection = Connection::create();
    connection.Open(serverConnectionString_);
    // Dropping with IF EXISTS lets the first run on a fresh server succeed as well.
    connection.Execute(QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(name_));
    connection.Execute(QStringLiteral("CREATE DATABASE `%1`").arg(name_));
    connection.Close();
}

qint64 BenchDatabase::rowsSent() const
{
    Connection connection = Connection::create();
    connection.Open(serverConnectionString_);
    const qint64 rows =
        connection.Execute(QStringLiteral("SHOW GLOBAL STATUS LIKE 'Rows_sent'")).Fields(1).Value().toLongLong();
    connection.Close();
    return rows;
}

QString BenchDatabase::withDatabase(const QString& connectionString, const QString& database)
{
    QString result;
    bool replaced = false;
    for (const ConnectionString::Pair& pair : ConnectionString::parse(connectionString)) {
        // Every pair is copied back as key=value. A DATABASE key, in any case and with surrounding
        // spaces ignored, gets its value replaced; without one, a DATABASE pair is appended. For
        // example, SERVER=h;UID=u with tq_bench gives SERVER=h;UID=u;DATABASE=tq_bench;.
        const bool isDatabase = pair.key.trimmed().compare(QLatin1String("DATABASE"), Qt::CaseInsensitive) == 0;
        result += pair.key + u'=' + (isDatabase ? database : pair.value) + u';';
        replaced = replaced || isDatabase;
    }
    return replaced ? result : result + QStringLiteral("DATABASE=") + database + u';';
}

} // namespace Tasquel::Bench
