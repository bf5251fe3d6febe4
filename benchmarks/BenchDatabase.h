#pragma once

#include <QString>

namespace Tasquel::Bench {

// The benchmark's own database on the server, made afresh before each run so
// that every run starts from a known state.
class BenchDatabase {
public:
    // `serverConnectionString` reaches the server through any database that
    // exists there; the user needs the right to drop and create databases.
    BenchDatabase(const QString& serverConnectionString, const QString& name);

    const QString& name() const { return name_; }
    // The server's connection string with DATABASE naming this database.
    const QString& connectionString() const { return connectionString_; }

    // Drops the database with all its tables and creates it empty.
    void recreate() const;

    // The rows the server has sent to all its clients since it started; the
    // difference across a run is what the run read (plus the one row of
    // this question).
    qint64 rowsSent() const;

private:
    static QString withDatabase(const QString& connectionString, const QString& database);

    QString serverConnectionString_;
    QString name_;
    QString connectionString_;
};

} // namespace Tasquel::Bench
