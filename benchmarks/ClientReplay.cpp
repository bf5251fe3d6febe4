#include "ClientReplay.h"

#include "tasquel/ConnectionString.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <stdexcept>
#include <sys/resource.h>

namespace Tasquel::Bench {

namespace {

// Far beyond the longest replay of the default sizes; a client that takes
// longer waits on a server that stopped answering.
const int replayTimeoutMs = 60 * 60 * 1000;

QString valueOf(const QString& connectionString, const char* key)
{
    QString value = ConnectionString::value(connectionString, QLatin1String(key)).value_or(QString());
    if (value.startsWith(u'{') && value.endsWith(u'}'))
        value = value.mid(1, value.size() - 2);
    return value;
}

// The processor time of the waited-for child processes so far. The client is
// the only child that ends while it runs, so the difference across a replay
// is the client's.
double childrenCpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto ms = [](const timeval& time) { return double(time.tv_sec) * 1000.0 + double(time.tv_usec) / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

[[noreturn]] void fail(const QString& message)
{
    throw std::runtime_error(message.toStdString());
}

} // namespace

ClientReplay::ClientReplay(const QString& program, const QString& socket, const QString& connectionString)
    : program_(program), environment_(QProcessEnvironment::systemEnvironment())
{
    connectArguments_ = {QStringLiteral("--no-defaults")};
    if (!socket.isEmpty()) {
        connectArguments_ << QStringLiteral("--socket=") + socket << QStringLiteral("--user=root");
        return;
    }
    connectArguments_ << QStringLiteral("--protocol=TCP")
                      << QStringLiteral("--host=") + valueOf(connectionString, "SERVER")
                      << QStringLiteral("--port=") + valueOf(connectionString, "PORT")
                      << QStringLiteral("--user=") + valueOf(connectionString, "UID");
    // In the environment rather than on the command line, where any user of
    // the machine could read it.
    environment_.insert(QStringLiteral("MYSQL_PWD"), valueOf(connectionString, "PWD"));
}

void ClientReplay::write(const QStringList& statements, const QString& file)
{
    QFile out(file);
    const QString separator = QStringLiteral(";\n");
    const QByteArray text = statements.isEmpty() ? QByteArray() : (statements.join(separator) + separator).toUtf8();
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(text) != text.size())
        fail(QStringLiteral("cannot write %1: %2").arg(file, out.errorString()));
}

Timing ClientReplay::replay(const QString& file, const QString& database) const
{
    QProcess client;
    client.setProcessEnvironment(environment_);
    client.setStandardInputFile(file);
    client.setStandardOutputFile(QProcess::nullDevice());
    const double cpuStart = childrenCpuMs();
    QElapsedTimer timer;
    timer.start();
    client.start(program_, connectArguments_ + QStringList{QStringLiteral("--silent"), database});
    if (!client.waitForStarted(replayTimeoutMs))
        fail(QStringLiteral("%1 did not run: %2").arg(program_, client.errorString()));
    if (!client.waitForFinished(replayTimeoutMs)) {
        client.kill();
        client.waitForFinished(5000);
        fail(QStringLiteral("%1 did not finish %2 within %3 s").arg(program_, file).arg(replayTimeoutMs / 1000));
    }
    if (client.exitStatus() != QProcess::NormalExit)
        fail(QStringLiteral("%1 ended abnormally: %2").arg(program_, client.errorString()));
    const Timing timing{double(timer.nsecsElapsed()) / 1e6, childrenCpuMs() - cpuStart};
    if (client.exitCode() != 0)
        fail(QStringLiteral("%1 failed on %2: %3")
                 .arg(program_, file, QString::fromLocal8Bit(client.readAllStandardError()).trimmed()));
    return timing;
}

} // namespace Tasquel::Bench
