#pragma once

#include "ProtocolFixture.h"

#include "tasquel/Connection.h"
#include "tasquel/Recordset.h"
#include "tasquel/StatementObserver.h"
#include "schema/ByRef.h"
#include "tasquel/nkMySQL.h"
#include "tests/fixtures/TestServer.h"

#include <QMap>
#include <QStringList>
#include <functional>
#include <utility>

namespace Tasquel {

// Keeps every statement on its way to a server, exactly as it is sent.
class StatementRecorder : public StatementObserver {
public:
    bool beforeSend(const QString&, const QString& statement) override
    {
        statements.append(statement);
        return true;
    }
    QStringList statements;
};

// Every test works in a database of its own, created for it and dropped
// after it: the library's temporary table lives in the connection's default
// database, and ctest may run the tests of this program side by side, also
// in two runs at once (the process id keeps those apart).
// The helpers that read structure back ask the server directly, so a fault
// of the library's own readers cannot hide a fault of its writers.
class SyncFixture : public ProtocolFixture {
protected:
    // Columns whose types and defaults have commas, parentheses, quotes of
    // both kinds, backslashes, empty texts, runs of spaces, texts that look
    // like function calls, timestamp functions and other expressions in them,
    // each followed by a comma.
    static inline const QString awkwardColumns =
        u"precio DECIMAL(10,2) NOT NULL DEFAULT 0.00,"
        "estado ENUM('Nuevo','Pagado','a,b') NOT NULL DEFAULT 'Nuevo',"
        "marcas SET('x','Y','z') NULL DEFAULT 'x,Y',"
        "coma VARCHAR(20) NOT NULL DEFAULT 'a,(b',"
        "apostrofo VARCHAR(20) NULL DEFAULT 'It''s',"
        "comillas VARCHAR(20) NULL DEFAULT 'say \"hi\"',"
        "ambas VARCHAR(20) NULL DEFAULT 'It''s \"x\"',"
        "barra VARCHAR(20) NULL DEFAULT 'x\\\\y',"
        "vacio VARCHAR(20) NOT NULL DEFAULT '',"
        "espacios VARCHAR(20) NOT NULL DEFAULT 'a  b',"
        "parentesis VARCHAR(20) NULL DEFAULT 'Sr(a)',"
        "texto_uuid VARCHAR(36) NULL DEFAULT 'uuid()',"
        "suma INT NULL DEFAULT (1 + 2),"
        "alta DATETIME NOT NULL DEFAULT CURRENT_TIMESTAMP,"
        "cambio TIMESTAMP(3) NOT NULL DEFAULT CURRENT_TIMESTAMP(3) ON UPDATE CURRENT_TIMESTAMP(3),"_qs;

    void SetUp() override
    {
        ProtocolFixture::SetUp();
        REQUIRE_TEST_SERVER();
        database = newDatabase(QString());
        odbc = TestServer::connectionString(database);
        cnn = TestServer::open(database);
        recorder = std::make_shared<StatementRecorder>();
        recording = StatementObserver::install(recorder);
    }

    void TearDown() override
    {
        recording.release();
        for (const QString& name : std::as_const(databases))
            TestServer::dropDatabase(name);
        ProtocolFixture::TearDown();
    }

    // A further empty database for this test, dropped with the others.
    QString newDatabase(const QString& suffix)
    {
        QString name = TestServer::databaseName(u"tq_sync_"_qs);
        if (!suffix.isEmpty())
            name += u'_' + suffix;
        databases.append(name);
        TestServer::createDatabase(name);
        return name;
    }

    void exec(const QString& sql, const Connection& on = {}) { TestServer::execute(on.isNothing() ? cnn : on, sql); }

    // The statements that reach a server while `action` runs.
    QStringList record(const std::function<void()>& action)
    {
        recorder->statements.clear();
        action();
        return std::exchange(recorder->statements, {});
    }

    // The statements that change something: everything but the SHOW and
    // SELECT queries.
    static QStringList changes(const QStringList& statements)
    {
        QStringList result;
        for (const QString& statement : statements) {
            const QString text = statement.trimmed();
            const bool reads = text.startsWith(u"SHOW "_qs, Qt::CaseInsensitive)
                               || text.startsWith(u"SELECT "_qs, Qt::CaseInsensitive);
            if (!reads)
                result.append(statement);
        }
        return result;
    }

    static QStringList startingWith(const QStringList& statements, const QString& head)
    {
        QStringList result;
        for (const QString& statement : statements) {
            if (statement.startsWith(head, Qt::CaseInsensitive))
                result.append(statement);
        }
        return result;
    }

    // A name as a statement of the tests' own carries it.
    static QString quoted(const QString& name) { return u'`' + QString(name).replace(u"`"_qs, u"``"_qs) + u'`'; }

    static QString text(const Recordset& rs, const char* column)
    {
        const QVariant value = rs.Fields(QLatin1String(column)).Value();
        return value.isNull() ? u"<null>"_qs : value.toString();
    }

    // Column name (lower case) -> "type | null | default | extra".
    QMap<QString, QString> columns(const QString& table, const Connection& on = {})
    {
        QMap<QString, QString> result;
        Recordset rs = Connection(on.isNothing() ? cnn : on).Execute(u"SHOW FIELDS FROM "_qs + quoted(table));
        for (; !rs.Eof(); rs.MoveNext()) {
            const QVariant defaultValue = rs.Fields(u"Default"_qs).Value();
            result.insert(text(rs, "Field").toLower(),
                          text(rs, "Type") + u" | "_qs + text(rs, "Null") + u" | "_qs
                              + (defaultValue.isNull() ? u"<null>"_qs : u'[' + defaultValue.toString() + u']')
                              + u" | "_qs + text(rs, "Extra"));
        }
        return result;
    }

    QStringList columnOrder(const QString& table, const Connection& on = {})
    {
        QStringList names;
        Recordset rs = Connection(on.isNothing() ? cnn : on).Execute(u"SHOW FIELDS FROM "_qs + quoted(table));
        for (; !rs.Eof(); rs.MoveNext())
            names.append(text(rs, "Field").toLower());
        return names;
    }

    // Index name (lower case) -> "unique|non-unique type (column[prefix], ...)".
    QMap<QString, QString> keys(const QString& table, const Connection& on = {})
    {
        QMap<QString, QString> result;
        Recordset rs = Connection(on.isNothing() ? cnn : on).Execute(u"SHOW KEYS FROM "_qs + quoted(table));
        for (; !rs.Eof(); rs.MoveNext()) {
            const QString name = text(rs, "Key_name").toLower();
            QString column = text(rs, "Column_name").toLower();
            if (text(rs, "Sub_part") != u"<null>"_qs)
                column += u'[' + text(rs, "Sub_part") + u']';
            if (rs.Fields(u"Seq_in_index"_qs).Value().toInt() == 1) {
                const QString kind = rs.Fields(u"Non_unique"_qs).Value().toInt() == 0 ? u"unique"_qs
                                                                                        : u"non-unique"_qs;
                result.insert(name, kind + u' ' + text(rs, "Index_type") + u" ("_qs + column);
            } else {
                result[name] += u", "_qs + column;
            }
        }
        for (QString& definition : result)
            definition += u')';
        return result;
    }

    QStringList tables(const Connection& on = {})
    {
        QStringList names;
        Recordset rs = Connection(on.isNothing() ? cnn : on).Execute(u"SHOW TABLES"_qs);
        for (; !rs.Eof(); rs.MoveNext())
            names.append(rs.Fields(0).Value().toString().toLower());
        names.sort();
        return names;
    }

    QString engine(const QString& table, const Connection& on = {})
    {
        Recordset rs = Connection(on.isNothing() ? cnn : on).Execute(u"SHOW TABLE STATUS LIKE '"_qs + table + u'\'');
        return rs.Eof() ? QString() : text(rs, "Engine");
    }

    nkMySQL nk;
    Connection cnn;
    QString database;
    QString odbc;
    QStringList databases;
    std::shared_ptr<StatementRecorder> recorder;
    ScopedHook<StatementObserver> recording;
};

} // namespace Tasquel
