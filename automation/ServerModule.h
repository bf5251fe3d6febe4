#pragma once

#include "automation/ClassEntry.h"
#include "automation/ServedClass.h"
#include "automation/ServedClassFactory.h"
#include "automation/ServerLifetime.h"

#include <QList>
#include <QString>
#include <list>

namespace Automation {

// The logic of a library's four entry points, for the classes the library
// describes. Register writes every class with the library's own absolute
// path into the user's class registry (or the file $AUTOMATION_REGISTRY
// names); unregister removes what that path wrote; the class objects are
// one factory per class; the library can unload while none of its objects
// lives and no caller holds a lock.
class ServerModule {
public:
    ServerModule(QList<ServedClass> classes, ExceptionDescriber describe);

    // DllRegisterServer, DllUnregisterServer: S_OK or SELFREG_E_CLASS (the
    // registry's lastError() says why when it is read again).
    //@{
    HRESULT registerServer() const;
    HRESULT unregisterServer() const;
    //@}
    // DllGetClassObject: the factory of `classId` (case does not matter)
    // when `interfaceId` is IID_IClassFactory.
    HRESULT getClassObject(const char* classId, const char* interfaceId, void** factory);
    // DllCanUnloadNow.
    HRESULT canUnloadNow() const;

    // The registry entries of the served classes.
    QList<ClassEntry> entries() const;
    // The absolute path of the library this module is linked into.
    static QString libraryPath();

private:
    ServerLifetime lifetime_;
    // Factories are handed out by address, so they must not move.
    std::list<ServedClassFactory> factories_;
};

} // namespace Automation

// Defines the four entry points of a library, exported as plain C
// functions, on the ServerModule that `module` (an expression) gives.
#define AUTOMATION_ENTRY_POINTS(module)                                                                           \
    extern "C" __attribute__((visibility("default"))) Automation::HRESULT DllRegisterServer()                    \
    {                                                                                                             \
        return (module).registerServer();                                                                         \
    }                                                                                                             \
    extern "C" __attribute__((visibility("default"))) Automation::HRESULT DllUnregisterServer()                  \
    {                                                                                                             \
        return (module).unregisterServer();                                                                       \
    }                                                                                                             \
    extern "C" __attribute__((visibility("default"))) Automation::HRESULT DllGetClassObject(                     \
        const char* classId, const char* interfaceId, void** factory)                                            \
    {                                                                                                             \
        return (module).getClassObject(classId, interfaceId, factory);                                           \
    }                                                                                                             \
    extern "C" __attribute__((visibility("default"))) Automation::HRESULT DllCanUnloadNow()                      \
    {                                                                                                             \
        return (module).canUnloadNow();                                                                           \
    }
