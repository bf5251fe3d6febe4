/*
 * Calls methods and reads or writes properties of a QObject by name, for callers that hold their
 * values as QVariants. Each call resolves the member on the live object's meta-object and builds a
 * typed MetaValue for every slot. ArgumentConversion converts the caller's variants into those
 * values, and the slot pointers go to CallTarget::run in the layout qt_metacall expects. Name
 * lookups ignore case and skip QObject's own members, and failures come back as CallError.
 */
#include "automation/Dispatcher.h"

#include "ArgumentConversion.h"
#include "automation/CallError.h"
#include "automation/MetaValue.h"
#include "automation/MethodChoice.h"

#include <QObject>
#include <vector>

namespace Automation {

namespace {

// The type moc recorded for a parameter; a type it could not name there
// (declared but not registered where the class was compiled) is looked up
// by the name it was declared with.
QMetaType parameterType(const QMetaMethod& method, int index)
{
    const QMetaType recorded = method.parameterMetaType(index);
    if (recorded.isValid())
        return recorded;
    // The spelled name of a reference parameter ends in &, so the & is cut off before the lookup
    // uses the bare type name.
    QByteArray name = method.parameterTypes().at(index);
    if (name.endsWith('&'))
        name.chop(1);
    return QMetaType::fromName(name);
}

bool byReference(const QMetaMethod& method, int index)
{
    return method.parameterTypes().at(index).endsWith('&');
}

} // namespace

Dispatcher::Dispatcher(CallTarget target) : target_(std::move(target))
{
}

QVariant Dispatcher::call(const QString& name, QVariantList& arguments) const
{
    const QMetaMethod method = methodFor(name, int(arguments.size()));
    // A void method gets an invalid type, so result has no storage and slot 0 stays null. The call
    // then returns an empty QVariant.
    MetaValue result(method.returnMetaType().id() == QMetaType::Void ? QMetaType() : method.returnMetaType());
    std::vector<MetaValue> values;
    values.reserve(std::size_t(method.parameterCount()));
    std::vector<void*> places{result.data()};
    // Slot 0 is the return value and slot i+1 is parameter i. Parameters beyond the given
    // arguments, which MethodChoice lets a caller leave out, keep their default-constructed value.
    for (int i = 0; i < method.parameterCount(); ++i) {
        MetaValue& value = values.emplace_back(parameterValue(method, i, name));
        if (i < arguments.size() && !ArgumentConversion::assign(value, arguments.at(i)))
            throw CallError::typeMismatch(name, target_.source());
        places.push_back(value.data());
    }
    target_.run(QMetaObject::InvokeMetaMethod, method.methodIndex(), places.data(), name);
    // After the call, each argument passed to a reference parameter is written back into the
    // caller's list, so out-parameters reach the caller.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (byReference(method, int(i)))
            arguments[i] = values.at(std::size_t(i)).toVariant();
    }
    return result.data() ? result.toVariant() : QVariant();
}

// The const list is copied so the overload above can write reference arguments into the copy,
// which is then dropped.
QVariant Dispatcher::call(const QString& method, const QVariantList& arguments) const
{
    QVariantList copy = arguments;
    return call(method, copy);
}

QVariant Dispatcher::property(const QString& name) const
{
    const std::optional<QMetaProperty> property = propertyNamed(name);
    if (!property || !property->isReadable())
        throw CallError::memberNotFound(name, target_.source());
    MetaValue value(property->metaType());
    QVariant unused;
    int status = -1;
    // ReadProperty takes the value's storage, a QVariant and a status int. Only the first is read
    // back here.
    void* places[] = {value.data(), &unused, &status};
    target_.run(QMetaObject::ReadProperty, property->propertyIndex(), places, name);
    return value.toVariant();
}

void Dispatcher::setProperty(const QString& name, const QVariant& newValue) const
{
    const std::optional<QMetaProperty> property = propertyNamed(name);
    if (!property || !property->isWritable())
        throw CallError::memberNotFound(name, target_.source());
    MetaValue value(property->metaType());
    // A property type that cannot be constructed, or a value that doesn't convert, is reported as
    // a type mismatch.
    if (!value.data() || !ArgumentConversion::assign(value, newValue))
        throw CallError::typeMismatch(name, target_.source());
    QVariant asVariant = value.toVariant();
    int status = -1;
    int flags = 0;
    void* places[] = {value.data(), &asVariant, &status, &flags};
    target_.run(QMetaObject::WriteProperty, property->propertyIndex(), places, name);
}

// Every name lookup goes through here, so a target whose object is gone fails with objectGone
// before any meta-object is touched.
QObject* Dispatcher::liveObject(const QString& member) const
{
    QObject* object = target_.object();
    if (!object)
        throw CallError::objectGone(member, target_.source());
    return object;
}

QMetaMethod Dispatcher::methodFor(const QString& name, int count) const
{
    const MethodChoice choice(*liveObject(name)->metaObject());
    // An exact match or an optional-argument match wins. Otherwise the error tells whether the
    // name exists with another argument count or not at all.
    if (const std::optional<QMetaMethod> method = choice.method(name, count))
        return *method;
    if (choice.hasMethod(name))
        throw CallError::wrongArgumentCount(name, target_.source());
    throw CallError::memberNotFound(name, target_.source());
}

// QObject's own objectName is not a member of the class.
std::optional<QMetaProperty> Dispatcher::propertyNamed(const QString& name) const
{
    const QMetaObject* meta = liveObject(name)->metaObject();
    // Starting past QObject's properties leaves objectName out. The first name that matches
    // without regard to case is taken.
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        if (QString::fromLatin1(meta->property(i).name()).compare(name, Qt::CaseInsensitive) == 0)
            return meta->property(i);
    }
    return std::nullopt;
}

MetaValue Dispatcher::parameterValue(const QMetaMethod& method, int index, const QString& name) const
{
    MetaValue value(parameterType(method, index));
    if (!value.data())
        throw CallError::typeMismatch(name, target_.source());
    return value;
}

} // namespace Automation
