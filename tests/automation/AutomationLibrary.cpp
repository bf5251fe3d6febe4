/*
 * Loads a built automation library with dlopen and keeps its four entry points as function
 * pointers for tests to call directly. factory asks DllGetClassObject for the IClassFactory of one
 * class identifier.
 */
#include "AutomationLibrary.h"

#include <QFile>
#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {

template <typename Function>
Function entryPoint(void* handle, const char* name)
{
    // A missing entry point fails the test but still answers null, so the constructor goes on to
    // look up the rest.
    auto* found = reinterpret_cast<Function>(dlsym(handle, name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

} // namespace

AutomationLibrary::AutomationLibrary(const QString& path)
    : path_(path)
{
    // RTLD_NOW resolves every symbol at load time, so an unresolved dependency fails here with
    // dlerror's text. The handle is never closed.
    void* handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        ADD_FAILURE() << dlerror();
        return;
    }
    register_ = entryPoint<Automation::DllRegisterServerFunction>(handle, "DllRegisterServer");
    unregister_ = entryPoint<Automation::DllUnregisterServerFunction>(handle, "DllUnregisterServer");
    getClassObject_ = entryPoint<Automation::DllGetClassObjectFunction>(handle, "DllGetClassObject");
    canUnload_ = entryPoint<Automation::DllCanUnloadNowFunction>(handle, "DllCanUnloadNow");
}

Automation::ClassFactory* AutomationLibrary::factory(const QString& classId) const
{
    void* found = nullptr;
    if (getClassObject(classId.toUtf8().constData(), Automation::IID_IClassFactory, &found) != Automation::S_OK)
        return nullptr;
    return static_cast<Automation::ClassFactory*>(found);
}
