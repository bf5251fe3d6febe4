/*
 * Reads, writes and calls the members of a QObject by name through its meta-object, passing
 * argument arrays straight to qt_metacall. A name not found throws 438, a value that cannot be
 * converted to the member's type throws 13, and a null or destroyed object throws the
 * object-not-set failure from require.
 */
#include "platform/tasquel/dynamic/DynamicObject.h"

#include "tasquel/Failure.h"

#include <QMetaMethod>
#include <QMetaProperty>

namespace Tasquel {

namespace {

Failure unsupported(const char* member)
{
    return Failure(438, QStringLiteral("Object doesn't support this property or method: ") + QLatin1String(member));
}

int findMethod(const QMetaObject* meta, const char* name, qsizetype argumentCount)
{
    // The first method or slot by index with this name and argument count wins; signals and
    // constructors are skipped, and overloads that differ only in parameter types cannot be told
    // apart.
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod m = meta->method(i);
        if (m.name() == name && m.parameterCount() == argumentCount
            && (m.methodType() == QMetaMethod::Method || m.methodType() == QMetaMethod::Slot))
            return i;
    }
    return -1;
}

} // namespace

DynamicObject::DynamicObject(QObject* object) : object_(object)
{
}

QObject* DynamicObject::require() const
{
    // QPointer turns null once the object is destroyed, so a deleted object fails here instead of
    // being used.
    if (!object_)
        throw Failure::objectNotSet();
    return object_.data();
}

// Properties and methods are reached straight through the object's own
// dispatch, without Qt's layers in between, so that a failure the object
// raises reaches the caller unchanged.
QVariant DynamicObject::get(const char* property) const
{
    QObject* object = require();
    const int index = object->metaObject()->indexOfProperty(property);
    if (index < 0)
        throw unsupported(property);
    // The value is made with the property's type first, so the read has storage of that type to
    // fill.
    QVariant value(object->metaObject()->property(index).metaType());
    int status = -1;
    void* argv[] = {value.data(), &value, &status};
    object->qt_metacall(QMetaObject::ReadProperty, index, argv);
    return value;
}

void DynamicObject::set(const char* property, const QVariant& value)
{
    QObject* object = require();
    const int index = object->metaObject()->indexOfProperty(property);
    if (index < 0)
        throw unsupported(property);
    QVariant converted = value;
    // Conversion comes before the write, so the string "12" sets an int property while "abc" fails
    // with 13.
    if (!converted.convert(object->metaObject()->property(index).metaType()))
        throw Failure(13, QStringLiteral("Type mismatch: ") + QLatin1String(property));
    int status = -1;
    int flags = 0;
    void* argv[] = {converted.data(), &converted, &status, &flags};
    object->qt_metacall(QMetaObject::WriteProperty, index, argv);
}

QVariant DynamicObject::call(const char* method, const QVariantList& arguments)
{
    QObject* object = require();
    const int index = findMethod(object->metaObject(), method, arguments.size());
    if (index < 0)
        throw unsupported(method);
    const QMetaMethod m = object->metaObject()->method(index);
    QVariantList converted = arguments;
    // Slot 0 is kept for the return value; the converted arguments follow in parameter order, each
    // pointing into the copy, which is not resized again before the call.
    QList<void*> argv{nullptr};
    for (int i = 0; i < converted.size(); ++i) {
        if (!converted[i].convert(m.parameterMetaType(i)))
            throw Failure(13, QStringLiteral("Type mismatch: argument %1 of %2").arg(i + 1).arg(QLatin1String(method)));
        argv.append(converted[i].data());
    }
    // A void method gets an invalid variant and a null return slot, so call returns an invalid
    // QVariant.
    QVariant result(m.returnMetaType().id() == QMetaType::Void ? QMetaType() : m.returnMetaType());
    argv[0] = result.isValid() ? result.data() : nullptr;
    object->qt_metacall(QMetaObject::InvokeMetaMethod, index, argv.data());
    return result;
}

std::optional<QVariant> DynamicObject::defaultValue(const QObject* object)
{
    if (!object)
        return std::nullopt;
    const QMetaObject* meta = object->metaObject();
    const int info = meta->indexOfClassInfo("DefaultProperty");
    if (info < 0)
        return std::nullopt;
    const int index = meta->indexOfProperty(meta->classInfo(info).value());
    if (index < 0)
        return std::nullopt;
    return meta->property(index).read(object);
}

} // namespace Tasquel
