/*
 * Holds the object a call goes to, an optional class factory and the source name used in errors.
 * run sends a meta-call either straight into the object or through the factory's Invoke. A gone
 * object or a failed status is thrown as a CallError.
 */
#include "automation/CallTarget.h"

#include "automation/CallError.h"
#include "automation/ClassFactory.h"

#include <QObject>

namespace Automation {

namespace {

QString classNameOf(const QObject* object)
{
    return object ? QString::fromLatin1(object->metaObject()->className()) : QString();
}

} // namespace

// An empty source falls back to the object's meta-class name, or to an empty string when the
// object is null.
CallTarget::CallTarget(QObject* object, ClassFactory* factory, QString source)
    : object_(object), factory_(factory), source_(source.isEmpty() ? classNameOf(object) : std::move(source))
{
}

CallTarget::CallTarget(QObject* object) : CallTarget(object, nullptr, QString())
{
}

void CallTarget::run(QMetaObject::Call call, int index, void** arguments, const QString& member) const
{
    if (!object_)
        throw CallError::objectGone(member, source_);
    // Without a factory, the call goes directly to the object and no status is checked.
    if (!factory_) {
        object_->qt_metacall(call, index, arguments);
        return;
    }
    ExceptionInfo info;
    const HRESULT status = factory_->Invoke(object_, call, index, arguments, &info);
    if (!succeeded(status))
        throw CallError::fromCall(status, info, member, source_);
}

} // namespace Automation
