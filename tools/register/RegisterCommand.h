#pragma once

#include "automation/ClassEntry.h"
#include "automation/StatusCodes.h"

#include <QList>
#include <QStringList>
#include <QTextStream>

namespace Automation {

// tasquel-register [--unregister] LIBRARY...: loads each library, calls its
// DllRegisterServer (or DllUnregisterServer) and says which classes it
// wrote into (or removed from) the class registry.
class RegisterCommand {
public:
    RegisterCommand(QTextStream& out, QTextStream& err);

    // Runs the command on its arguments (without the program's name);
    // answers the exit code: 0, 1 when a library failed, 2 for a wrong
    // command line.
    int run(const QStringList& arguments);

private:
    // Registers or unregisters one library; false after saying why not.
    bool process(const QString& library, bool unregister);
    // The classes the registry holds for the library file `path`.
    QList<ClassEntry> classesOf(const QString& path) const;
    bool fail(const QString& library, HRESULT status, const QString& reason);

    QTextStream& out_;
    QTextStream& err_;
};

} // namespace Automation
