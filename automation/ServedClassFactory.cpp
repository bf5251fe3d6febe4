/*
 * Makes objects of one served class and runs meta-object calls on them, turning failures into
 * status codes. Both makers share one path that counts each made object in the shared lifetime.
 * Invoke reports a thrown exception or a kept error as DISP_E_EXCEPTION, tagged with the class's
 * ProgId.
 */
#include "automation/ServedClassFactory.h"

#include "automation/ServerLifetime.h"

#include <QObject>
#include <new>

namespace Automation {

namespace {

// The numbers of exceptions no library describes, as the platform's
// run-time numbers them.
constexpr int OutOfMemoryNumber = 7;
constexpr int InternalErrorNumber = 51;

// The bare throw rethrows the exception being handled, so this runs only inside a catch block; the
// catches go from most to least specific.
void describeAnyException(ExceptionInfo* info)
{
    try {
        throw;
    } catch (const std::bad_alloc&) {
        *info = {OutOfMemoryNumber, QStringLiteral("Out of memory"), {}};
    } catch (const std::exception& error) {
        *info = {InternalErrorNumber, QString::fromUtf8(error.what()), {}};
    } catch (...) {
        *info = {InternalErrorNumber, QStringLiteral("Internal error"), {}};
    }
}

} // namespace

ServedClassFactory::ServedClassFactory(ServedClass served, ServerLifetime& lifetime, ExceptionDescriber describe)
    : served_(served)
    , lifetime_(lifetime)
    , describe_(describe)
{
}

HRESULT ServedClassFactory::CreateInstance(QObject* parent, QObject** object)
{
    return made(served_.make, parent, object, E_INVALIDARG);
}

HRESULT ServedClassFactory::GetRunning(QObject* parent, QObject** object)
{
    return made(served_.attachRunning, parent, object, MK_E_UNAVAILABLE);
}

// Runs one of the class's makers and counts what it made; `noneStatus` is
// the answer when it made nothing.
HRESULT ServedClassFactory::made(QObject* (*make)(QObject*), QObject* parent, QObject** object, HRESULT noneStatus)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    // Every failure below leaves *object null; a missing maker answers noneStatus, for example
    // MK_E_UNAVAILABLE when attachRunning is null.
    if (!make)
        return noneStatus;
    QObject* result = nullptr;
    try {
        result = make(parent);
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        return E_FAIL;
    }
    if (!result)
        return noneStatus;
    // The object is tracked before it is handed out, so canUnloadNow counts it until it is
    // destroyed.
    lifetime_.track(result);
    *object = result;
    return S_OK;
}

HRESULT ServedClassFactory::Invoke(QObject* object, QMetaObject::Call call, int index, void** arguments,
                                   ExceptionInfo* info)
{
    if (!object)
        return E_POINTER;
    if (!object->metaObject()->inherits(served_.metaObject))
        return E_INVALIDARG;
    if (index < 0)
        return DISP_E_MEMBERNOTFOUND;
    try {
        if (served_.forgetKeptError)
            served_.forgetKeptError(object);
        // Each class on the way down takes off its own members; an index
        // left over named none of them.
        if (object->qt_metacall(call, index, arguments) >= 0)
            return DISP_E_MEMBERNOTFOUND;
        // A call that returned normally may still have kept an error.
        return reportKeptError(object, info) ? DISP_E_EXCEPTION : S_OK;
    } catch (...) {
        // With no info the exception is dropped and only the status remains.
        if (info) {
            describeCurrentException(info);
            info->source = served_.info("ProgId");
        }
        return DISP_E_EXCEPTION;
    }
}

HRESULT ServedClassFactory::LockServer(bool lock)
{
    return lifetime_.lock(lock);
}

bool ServedClassFactory::reportKeptError(QObject* object, ExceptionInfo* info) const
{
    ExceptionInfo kept;
    if (!served_.keptError || !served_.keptError(object, &kept))
        return false;
    if (info) {
        *info = kept;
        info->source = served_.info("ProgId");
    }
    return true;
}

void ServedClassFactory::describeCurrentException(ExceptionInfo* info) const
{
    *info = {};
    // The library's describer goes first; with none, or for a type it does not know, a
    // std::exception gets InternalErrorNumber and its what() text.
    if (!describe_ || !describe_(info))
        describeAnyException(info);
}

} // namespace Automation
