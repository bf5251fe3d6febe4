/*
 * Turns a ProgID or class id into a live AutomationObject. The registry entry names the library
 * and the class id, and LoadedLibrary supplies the class factory. A maker lambda then either
 * creates a new instance or fetches a running one. Every failure along the way is thrown as a
 * cannot-create CallError naming the class.
 */
#include "automation/ObjectFactory.h"

#include "LoadedLibrary.h"
#include "automation/CallError.h"
#include "automation/ClassRegistry.h"

namespace Automation {

AutomationObject ObjectFactory::create(const QString& progIdOrClassId, QObject* parent)
{
    return made(progIdOrClassId,
                [parent](ClassFactory& factory, QObject** object) { return factory.CreateInstance(parent, object); });
}

AutomationObject ObjectFactory::getRunning(const QString& progIdOrClassId, QObject* parent)
{
    return made(progIdOrClassId,
                [parent](ClassFactory& factory, QObject** object) { return factory.GetRunning(parent, object); });
}

AutomationObject ObjectFactory::made(const QString& progIdOrClassId, const Maker& make)
{
    const ClassRegistry registry;
    HRESULT status = S_OK;
    const std::optional<ClassEntry> entry = registry.find(progIdOrClassId, &status);
    if (!entry)
        throw CallError::cannotCreate(progIdOrClassId,
                                      status == REGDB_E_CLASSNOTREG
                                          ? QStringLiteral("no class of that name or identifier is registered")
                                          : registry.lastError(),
                                      status);
    // Messages and the object's source use the ProgID when the entry has one, and otherwise the
    // string the caller gave.
    const QString className = entry->progId.isEmpty() ? progIdOrClassId : entry->progId;
    ClassFactory& factory = LoadedLibrary::load(entry->library, className).factory(entry->classId, className);
    QObject* object = nullptr;
    status = make(factory, &object);
    // A success status that produced no object is reported as E_POINTER.
    if (!succeeded(status) || !object)
        throw CallError::cannotCreate(
            className, QStringLiteral("its factory made none (status %1)").arg(CallError::statusText(status)),
            succeeded(status) ? E_POINTER : status);
    return AutomationObject(object, factory, className);
}

bool ObjectFactory::isRegistered(const QString& progIdOrClassId)
{
    return ClassRegistry().find(progIdOrClassId).has_value();
}

} // namespace Automation
