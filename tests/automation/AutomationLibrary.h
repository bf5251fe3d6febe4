#pragma once

#include "automation/ClassFactory.h"

#include <QString>

// A built automation library loaded by path, as a client loads it, and its
// four entry points. It stays loaded for the rest of the test program.
class AutomationLibrary {
public:
    // Loads the file; the test fails when it cannot be loaded or lacks an
    // entry point.
    explicit AutomationLibrary(const QString& path);

    // The path it was loaded from.
    QString path() const { return path_; }

    Automation::HRESULT registerServer() const { return register_(); }
    Automation::HRESULT unregisterServer() const { return unregister_(); }
    Automation::HRESULT canUnloadNow() const { return canUnload_(); }
    Automation::HRESULT getClassObject(const char* classId, const char* interfaceId, void** factory) const
    {
        return getClassObject_(classId, interfaceId, factory);
    }
    // The factory of a class identifier, or null.
    Automation::ClassFactory* factory(const QString& classId) const;

private:
    QString path_;
    Automation::DllRegisterServerFunction register_ = nullptr;
    Automation::DllUnregisterServerFunction unregister_ = nullptr;
    Automation::DllGetClassObjectFunction getClassObject_ = nullptr;
    Automation::DllCanUnloadNowFunction canUnload_ = nullptr;
};
