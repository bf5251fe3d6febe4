// A separate program that registers classes into a registry file, so that
// tests can run several writers at once as separate processes would.
// Usage: registry_writer FILE PROGID...
#include "automation/ClassRegistry.h"

#include <QCoreApplication>
#include <QUuid>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 3)
        return 2;
    Automation::ClassRegistry registry(arguments.at(1), {});
    for (const QString& progId : arguments.mid(2)) {
        const Automation::ClassEntry entry{progId, QUuid::createUuid().toString().toUpper(),
                                           QStringLiteral("/opt/writers/lib%1.so").arg(progId), {}, {}};
        if (registry.add({entry}) != Automation::S_OK) {
            std::fprintf(stderr, "%s\n", qPrintable(registry.lastError()));
            return 1;
        }
    }
    return 0;
}
