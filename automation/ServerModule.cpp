/*
 * Builds one factory per served class, all sharing one lifetime and describer, and answers the
 * library's entry points from them. Registration turns each class's info into a registry entry
 * under the library's own path, found through dladdr. Unregistration removes entries by that path,
 * and the factory lookup compares class identifiers without regard to case.
 */
#include "automation/ServerModule.h"

#include "automation/ClassRegistry.h"

#include <QFileInfo>
#include <dlfcn.h>

namespace Automation {

namespace {

// Any address inside the library; dladdr names the file it was loaded from.
void addressInThisLibrary() {}

} // namespace

ServerModule::ServerModule(QList<ServedClass> classes, ExceptionDescriber describe)
{
    // Each factory keeps a reference to lifetime_, which is declared before factories_, so it is
    // built first and destroyed last.
    for (const ServedClass& served : classes)
        factories_.emplace_back(served, lifetime_, describe);
}

HRESULT ServerModule::registerServer() const
{
    // A class moved to another path is replaced; one written by an older
    // build of this library at another path, but no longer served, is left.
    return ClassRegistry().add(entries()) == S_OK ? S_OK : SELFREG_E_CLASS;
}

HRESULT ServerModule::unregisterServer() const
{
    return ClassRegistry().removeLibrary(libraryPath()) == S_OK ? S_OK : SELFREG_E_CLASS;
}

HRESULT ServerModule::getClassObject(const char* classId, const char* interfaceId, void** factory)
{
    if (!factory)
        return E_POINTER;
    *factory = nullptr;
    if (!classId || !interfaceId)
        return E_INVALIDARG;
    const QString wanted = QString::fromUtf8(classId);
    for (ServedClassFactory& candidate : factories_) {
        if (candidate.served().info("ClassId").compare(wanted, Qt::CaseInsensitive) != 0)
            continue;
        // The interface is checked only once a class matches. An unknown class gives
        // CLASS_E_CLASSNOTAVAILABLE whatever the interface, and a known one asked for another
        // interface gives E_NOINTERFACE.
        if (QString::fromUtf8(interfaceId).compare(QLatin1String(IID_IClassFactory), Qt::CaseInsensitive) != 0)
            return E_NOINTERFACE;
        *factory = static_cast<ClassFactory*>(&candidate);
        return S_OK;
    }
    return CLASS_E_CLASSNOTAVAILABLE;
}

HRESULT ServerModule::canUnloadNow() const
{
    return lifetime_.canUnload();
}

QList<ClassEntry> ServerModule::entries() const
{
    const QString library = libraryPath();
    QList<ClassEntry> all;
    for (const ServedClassFactory& factory : factories_) {
        const ServedClass& served = factory.served();
        all.append({served.info("ProgId"), served.info("ClassId"), library, served.info("InterfaceId"),
                    served.info("InterfaceName")});
    }
    return all;
}

QString ServerModule::libraryPath()
{
    Dl_info info{};
    // dladdr returns zero when the address lies in no loaded object; the path is then empty.
    if (!dladdr(reinterpret_cast<const void*>(&addressInThisLibrary), &info) || !info.dli_fname)
        return {};
    // A relative load path is made absolute against the current folder, so the entries name the
    // file wherever a reader runs.
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absoluteFilePath();
}

} // namespace Automation
