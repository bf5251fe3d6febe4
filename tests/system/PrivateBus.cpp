#include "PrivateBus.h"

#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QTemporaryDir>

namespace PrivateBus {

namespace {

const QString connectionName = QStringLiteral("private-test-bus");

// Starts dbus-daemon on a socket in a folder of its own and points both
// bus addresses of this process at it; the daemon prints its address once
// it listens.
class BusEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        // Whatever happens below, nothing may fall back to the real buses.
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/private-test-bus");
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/private-test-bus");
        if (!folder_.isValid())
            return;
        daemon_.setProgram(QStringLiteral("dbus-daemon"));
        daemon_.setArguments({QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
                              QStringLiteral("--print-address=1"),
                              QStringLiteral("--address=unix:path=") + folder_.filePath(QStringLiteral("bus"))});
        daemon_.start();
        if (!daemon_.waitForStarted(10000) || !daemon_.waitForReadyRead(10000))
            return;
        const QByteArray printed = daemon_.readLine().trimmed();
        if (printed.isEmpty())
            return;
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", printed);
        qputenv("DBUS_SESSION_BUS_ADDRESS", printed);
        address_ = QString::fromLocal8Bit(printed);
    }

    void TearDown() override
    {
        QDBusConnection::disconnectFromBus(connectionName);
        daemon_.kill();
        daemon_.waitForFinished(5000);
    }

    QString address_;

private:
    QTemporaryDir folder_;
    QProcess daemon_;
};

BusEnvironment* const environment =
    static_cast<BusEnvironment*>(::testing::AddGlobalTestEnvironment(new BusEnvironment));

} // namespace

QString address()
{
    return environment->address_;
}

QDBusConnection connection()
{
    return QDBusConnection::connectToBus(address(), connectionName);
}

std::unique_ptr<QProcess> startService(const QString& program, const QStringList& arguments, const QString& service)
{
    // QProcess kills its program when it is destroyed.
    auto process = std::make_unique<QProcess>();
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(program, arguments);
    const QDeadlineTimer deadline(10000);
    const QDBusConnection bus = connection();
    while (!deadline.hasExpired()) {
        if (bus.interface() && bus.interface()->isServiceRegistered(service))
            return process;
        // Also notices a program that ended without taking the name.
        if (process->state() == QProcess::NotRunning || process->waitForFinished(20))
            break;
    }
    return nullptr;
}

} // namespace PrivateBus
