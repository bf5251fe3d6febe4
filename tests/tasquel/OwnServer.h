#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>
#include <sys/types.h>

namespace Tasquel::Cli {

// A private server of a test's own, in a folder of its own, which the test
// may kill, stop or start with settings of its own.
class OwnServer {
public:
    // `environment`: more settings for scripts/mariadb-private.sh, e.g.
    // TASQUEL_DB_LOWER_CASE_TABLE_NAMES.
    explicit OwnServer(const QProcessEnvironment& settings = {});

    // Adds a test failure when the server does not start.
    void start();
    void stop();

    const QString& odbc() const { return odbc_; }
    pid_t pid() const { return pid_; }
    QString filePath(const QString& name) const { return dir_.filePath(name); }

private:
    QProcessEnvironment environment() const;

    QProcessEnvironment settings_;
    QTemporaryDir dir_{QStringLiteral("/tmp/tq-own-XXXXXX")};
    QString odbc_;
    pid_t pid_ = 0;
};

} // namespace Tasquel::Cli
