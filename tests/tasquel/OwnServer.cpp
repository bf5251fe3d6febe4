/*
 * Runs a private database server for one test by calling a bash script with "start" or "stop", in
 * an environment that points the script at the object's own temporary folder plus any extra
 * settings. After start, odbc() holds the last line the script printed and pid() holds the number
 * read from that folder's "pid" file.
 */
#include "OwnServer.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

namespace Tasquel::Cli {

namespace {

const QString serverScript = QStringLiteral(TASQUEL_SOURCE_DIR "/scripts/mariadb-private.sh");

} // namespace

OwnServer::OwnServer(const QProcessEnvironment& settings) : settings_(settings) {}

void OwnServer::start()
{
    // ASSERT_* only returns from start itself, so a caller has to check for a fatal failure before
    // using odbc() or pid().
    ASSERT_TRUE(dir_.isValid());
    QProcess start;
    start.setProcessEnvironment(environment());
    start.start(QStringLiteral("bash"), {serverScript, "start"});
    ASSERT_TRUE(start.waitForFinished(180000));
    const QStringList lines = QString::fromUtf8(start.readAllStandardOutput()).trimmed().split(u'\n');
    ASSERT_EQ(start.exitCode(), 0) << start.readAllStandardError().toStdString();
    // Standard output is trimmed first, so a trailing newline does not leave an empty last line;
    // an empty output gives an empty connection string.
    odbc_ = lines.last();
    QFile pid(dir_.filePath(QStringLiteral("pid")));
    ASSERT_TRUE(pid.open(QIODevice::ReadOnly));
    pid_ = pid.readAll().trimmed().toInt();
    ASSERT_GT(pid_, 0);
}

void OwnServer::stop()
{
    QProcess stop;
    stop.setProcessEnvironment(environment());
    stop.start(QStringLiteral("bash"), {serverScript, "stop"});
    stop.waitForFinished(120000);
}

QProcessEnvironment OwnServer::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TASQUEL_DB_DIR"), dir_.path());
    // Settings are inserted after TASQUEL_DB_DIR and the system variables, so a setting with the
    // same name replaces them.
    for (const QString& name : settings_.keys())
        environment.insert(name, settings_.value(name));
    return environment;
}

} // namespace Tasquel::Cli
