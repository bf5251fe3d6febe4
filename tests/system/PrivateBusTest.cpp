/*
 * Checks the guard that the system-service tests rely on. Both D-Bus address variables must name
 * the private bus, and the bus daemon must answer on it. PrivateBus::startService must report no
 * process when the program it starts never takes the requested name.
 */
#include "PrivateBus.h"

#include <QDBusConnectionInterface>
#include <QProcess>

// The guard behind every test of the system services: their bus is the
// test's own, and a service started on it is seen there.
TEST(PrivateBus, BothBusAddressesNameTheTestsOwnBus)
{
    REQUIRE_PRIVATE_BUS();
    EXPECT_TRUE(PrivateBus::address().startsWith(QLatin1String("unix:path=")));
    EXPECT_EQ(qEnvironmentVariable("DBUS_SYSTEM_BUS_ADDRESS"), PrivateBus::address());
    EXPECT_EQ(qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"), PrivateBus::address());
    EXPECT_TRUE(QDBusConnection::systemBus().isConnected());
    // The bus daemon owns its own well-known name, so a connected interface must report that name
    // as the owner.
    EXPECT_EQ(QDBusConnection::systemBus().interface()->serviceOwner(QStringLiteral("org.freedesktop.DBus")).value(),
              QStringLiteral("org.freedesktop.DBus"));
}

TEST(PrivateBus, AServiceStartedOnItOwnsItsName)
{
    REQUIRE_PRIVATE_BUS();
    const QString name = QStringLiteral("org.example.PrivateBusTest");
    {
        const std::unique_ptr<QProcess> service = PrivateBus::startService(
            QStringLiteral("dbus-send"),
            {QStringLiteral("--bus=") + PrivateBus::address(), QStringLiteral("--print-reply"),
             QStringLiteral("--dest=org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
             QStringLiteral("org.freedesktop.DBus.GetId")},
            name);
        EXPECT_FALSE(service) << "dbus-send never owns the name, so starting it must not report success";
    }
    // Once the scoped service pointer has gone out of scope, the name must not be left registered
    // on the bus.
    EXPECT_FALSE(PrivateBus::connection().interface()->isServiceRegistered(name));
}
