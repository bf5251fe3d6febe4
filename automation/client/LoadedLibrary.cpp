/*
 * Opens automation libraries with dlopen and hands out their class factories through the
 * DllGetClassObject entry point. load keeps one LoadedLibrary per path in a process-wide table
 * guarded by a mutex, so repeated loads return the same object. factory then asks that entry point
 * for the IClassFactory of a class id.
 */
#include "LoadedLibrary.h"

#include "automation/CallError.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include <dlfcn.h>

namespace Automation {

namespace {

template <class Function>
Function entryPoint(void* handle, const char* name, const QString& path, const QString& className)
{
    // A missing symbol becomes a CallError that names the class, with the status E_PROCNOTFOUND.
    void* address = dlsym(handle, name);
    if (!address)
        throw CallError::cannotCreate(className, QStringLiteral("%1 has no entry point %2").arg(path, QLatin1String(name)),
                           E_PROCNOTFOUND);
    return reinterpret_cast<Function>(address);
}

} // namespace

LoadedLibrary& LoadedLibrary::load(const QString& path, const QString& className)
{
    // Never freed: see the class comment.
    static QMutex mutex;
    static auto* loaded = new QHash<QString, LoadedLibrary*>;
    const QMutexLocker lock(&mutex);
    // The table is keyed by the path string as given, so two spellings of one file get separate
    // entries.
    if (LoadedLibrary* library = loaded->value(path))
        return *library;
    // RTLD_NOW resolves every symbol at once, so a broken library fails here rather than on first
    // use. RTLD_LOCAL keeps its symbols from serving later loads.
    void* handle = dlopen(path.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        throw CallError::cannotCreate(className, QStringLiteral("its library cannot be loaded (%1)").arg(QString::fromLocal8Bit(dlerror())),
                           E_MODULENOTFOUND);
    // If the constructor throws for a missing entry point, the handle is closed and nothing is
    // recorded, so a later load tries again.
    try {
        auto* library = new LoadedLibrary(handle, path, className);
        loaded->insert(path, library);
        return *library;
    } catch (...) {
        dlclose(handle);
        throw;
    }
}

LoadedLibrary::LoadedLibrary(void* handle, const QString& path, const QString& className)
    : path_(path),
      getClassObject_(entryPoint<DllGetClassObjectFunction>(handle, "DllGetClassObject", path, className))
{
}

ClassFactory& LoadedLibrary::factory(const QString& classId, const QString& className) const
{
    void* factory = nullptr;
    const HRESULT status = getClassObject_(classId.toLatin1().constData(), IID_IClassFactory, &factory);
    // A success status with a null factory still fails, and is reported as E_POINTER.
    if (!succeeded(status) || !factory)
        throw CallError::cannotCreate(className,
                           QStringLiteral("%1 does not serve class %2 (status %3)")
                               .arg(path_, classId, CallError::statusText(status)),
                           succeeded(status) ? E_POINTER : status);
    return *static_cast<ClassFactory*>(factory);
}

} // namespace Automation
