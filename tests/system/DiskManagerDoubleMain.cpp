// udisks2-double: plays the system's disk manager on the bus that
// DBUS_SYSTEM_BUS_ADDRESS names, for tests (see DiskManagerDouble.h).
//
//   udisks2-double DEVICES RECORD [never | ERROR-NAME [ERROR-MESSAGE]]
#include "DiskManagerDouble.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: udisks2-double DEVICES RECORD [never | ERROR-NAME [ERROR-MESSAGE]]\n");
        return 2;
    }
    DiskManagerDouble::Answer answer;
    if (arguments.value(3) == u"never")
        answer.never = true;
    else
        answer = {arguments.value(3), arguments.value(4), false};

    DiskManagerDouble manager(arguments[1], arguments[2], answer);
    QDBusConnection bus = QDBusConnection::systemBus();
    // The name comes last: whoever sees it taken finds the objects served.
    if (!bus.registerVirtualObject(QStringLiteral("/org/freedesktop/UDisks2"), &manager,
                                   QDBusConnection::SubPath) ||
        !bus.registerService(QStringLiteral("org.freedesktop.UDisks2"))) {
        std::fprintf(stderr, "udisks2-double: %s\n", qPrintable(bus.lastError().message()));
        return 1;
    }
    return app.exec();
}
