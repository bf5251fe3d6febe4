#pragma once

#include "automation/StatusCodes.h"

#include <QMetaObject>
#include <QString>

class QObject;

namespace Automation {

// The error a member raised when it was called by name: its number and
// description, as the library that serves the object reports them.
struct ExceptionInfo {
    // The member's error number (such as 5 or 53) and its text.
    //@{
    int number = 0;
    QString description;
    //@}
    // What raised it: the class's programmatic name.
    QString source;
};

// What a library's DllGetClassObject hands out for one of its classes: it
// makes new objects of that class and runs calls by name on them inside the
// library, where the library's own error types can be caught.
//
// A factory lives as long as its library stays loaded; callers do not free
// it. Objects it makes are counted by the library until they are destroyed
// (DllCanUnloadNow answers S_FALSE meanwhile).
class ClassFactory {
public:
    // Makes a new object; `parent` owns it (a form for a control; may be
    // null for other classes). Answers S_OK and the object in *object, or a
    // failure and null.
    virtual HRESULT CreateInstance(QObject* parent, QObject** object) = 0;
    // Runs one meta-call (a method, or a property read or write) on an
    // object this factory made, with Qt's argument array. A member that
    // raises an error answers DISP_E_EXCEPTION and fills *info.
    virtual HRESULT Invoke(QObject* object, QMetaObject::Call call, int index, void** arguments,
                           ExceptionInfo* info) = 0;
    // Keeps the library loaded while locked, whether or not objects live.
    virtual HRESULT LockServer(bool lock) = 0;
    // Attaches to the instance of the class that already runs (an outside
    // application the user has open): S_OK and an object standing for it,
    // or MK_E_UNAVAILABLE when none runs or the class has no running
    // instances at all.
    virtual HRESULT GetRunning(QObject* parent, QObject** object)
    {
        (void)parent;
        if (object)
            *object = nullptr;
        return MK_E_UNAVAILABLE;
    }

protected:
    ~ClassFactory() = default;
};

// The four entry points every automation library exports as plain C
// functions, by these names; their types for callers that look them up.
//@{
using DllRegisterServerFunction = HRESULT (*)();
using DllUnregisterServerFunction = HRESULT (*)();
// The class identifier and the interface identifier as texts in braces
// ("{A081E0F6-...}"); answers the factory in *factory.
using DllGetClassObjectFunction = HRESULT (*)(const char* classId, const char* interfaceId, void** factory);
using DllCanUnloadNowFunction = HRESULT (*)();
//@}

// The interface identifier of ClassFactory, for DllGetClassObject.
inline constexpr const char* IID_IClassFactory = "{00000001-0000-0000-C000-000000000046}";

} // namespace Automation
