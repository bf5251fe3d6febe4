#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

// A message bus of the test program's own, started before the first test
// and stopped after the last. Both the system and the session bus
// addresses point at it, so the product's D-Bus clients, which take the
// system bus from the environment as every D-Bus client does, never reach
// the machine's real services.
namespace PrivateBus {

// The bus's address; empty when dbus-daemon could not be started.
QString address();

// A connection of the test's own to the bus, for watching names and for
// talking to test services.
QDBusConnection connection();

// Runs a program with the bus in its environment and waits until it owns
// `service` there; the program is killed when the result is destroyed.
// Null when it did not come up within ten seconds.
std::unique_ptr<QProcess> startService(const QString& program, const QStringList& arguments,
                                       const QString& service);

} // namespace PrivateBus

// Use at the start of a test that needs the bus: skips or, under CI=true,
// fails without it.
#define REQUIRE_PRIVATE_BUS()                                                                                     \
    do {                                                                                                          \
        if (PrivateBus::address().isEmpty()) {                                                                    \
            if (qEnvironmentVariable("CI") == QLatin1String("true"))                                              \
                FAIL() << "the private message bus did not start (is dbus-daemon installed?)";                   \
            GTEST_SKIP() << "dbus-daemon is not available";                                                       \
        }                                                                                                         \
    } while (0)
