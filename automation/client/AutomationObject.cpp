/*
 * Holds a made object, its factory and its programmatic name in one shared Instance, which deletes
 * the object when its last owner goes. Each call, property read or property write builds a fresh
 * Dispatcher on a CallTarget of those three and forwards to it.
 */
#include "automation/AutomationObject.h"

#include <QObject>
#include <QPointer>

namespace Automation {

// Made in place, never copied: the one instance deletes the object.
struct AutomationObject::Instance {
    Instance(QObject* made, ClassFactory* madeBy, const QString& name) : object(made), factory(madeBy), progId(name) {}
    // QPointer becomes null if the object was destroyed elsewhere first, so the delete then does
    // nothing.
    ~Instance() { delete object.data(); }
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;

    QPointer<QObject> object;
    ClassFactory* factory;
    QString progId;
};

AutomationObject::AutomationObject(QObject* object, ClassFactory& factory, const QString& progId)
    : instance_(std::make_shared<Instance>(object, &factory, progId))
{
}

QObject* AutomationObject::object() const
{
    return instance_->object;
}

QString AutomationObject::progId() const
{
    return instance_->progId;
}

CallTarget AutomationObject::target() const
{
    return CallTarget(instance_->object, instance_->factory, instance_->progId);
}

QVariant AutomationObject::call(const QString& method, QVariantList& arguments) const
{
    return Dispatcher(target()).call(method, arguments);
}

QVariant AutomationObject::call(const QString& method, const QVariantList& arguments) const
{
    return Dispatcher(target()).call(method, arguments);
}

QVariant AutomationObject::property(const QString& name) const
{
    return Dispatcher(target()).property(name);
}

void AutomationObject::setProperty(const QString& name, const QVariant& value) const
{
    Dispatcher(target()).setProperty(name, value);
}

} // namespace Automation
