#pragma once

#include "automation/AutomationClientExport.h"
#include "automation/AutomationObject.h"
#include "automation/StatusCodes.h"

#include <QString>

#include <functional>

class QObject;

namespace Automation {

class ClassFactory;

// Creates objects by name: looks the class up in the class registry (the
// user's, over the system's), loads the library the registry names and asks
// that library's factory for a new object.
class AUTOMATION_CLIENT_EXPORT ObjectFactory {
public:
    // A new object of the class with that programmatic name
    // ("Tasquel.nkMySQL") or class identifier ("{...}"); `parent` owns it
    // as well (a form for a control). Throws CallError 429 with the status:
    // REGDB_E_CLASSNOTREG for a class no registry names, REGDB_E_READREGDB
    // for a registry that cannot be read, E_MODULENOTFOUND or
    // E_PROCNOTFOUND for a library that cannot be loaded or lacks the entry
    // points, and what the factory answered when it fails.
    static AutomationObject create(const QString& progIdOrClassId, QObject* parent = nullptr);

    // An object attached to the instance of the class that already runs
    // (an outside application the user has open), by programmatic name or
    // class identifier. Throws CallError 429 as create() does, with the
    // status MK_E_UNAVAILABLE when none runs or the class has no running
    // instances.
    static AutomationObject getRunning(const QString& progIdOrClassId, QObject* parent = nullptr);

    // Whether a registry names that class.
    static bool isRegistered(const QString& progIdOrClassId);

private:
    // Looks the class up, loads its library and has `make` (one of the
    // factory's two makers) answer the object.
    using Maker = std::function<HRESULT(ClassFactory&, QObject**)>;
    static AutomationObject made(const QString& progIdOrClassId, const Maker& make);
};

} // namespace Automation
