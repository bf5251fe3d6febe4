#include "pendrix/DialogDispatch.h"

#include "pendrix/ByNameControl.h"

#include <QMetaMethod>
#include <QMetaProperty>
#include <QObject>
#include <vector>

namespace Pendrix {

namespace {

// Moc offers a method with default arguments once for each count of
// arguments given.
int methodTaking(const QMetaObject* meta, const char* name, qsizetype count)
{
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.name() == name && method.parameterCount() == count && method.methodType() == QMetaMethod::Method)
            return i;
    }
    return -1;
}

// The control's members called by name keep their error rather than
// throwing it. It is cleared first, so that a write to a property that
// cannot fail does not report the error of an earlier call.
std::optional<DialogError> dispatch(QObject* control, QMetaObject::Call call, int index, void** arguments)
{
    auto* byName = qobject_cast<ByNameControl*>(control);
    if (byName)
        byName->clearLastError();
    control->qt_metacall(call, index, arguments);
    return byName ? byName->lastError() : std::nullopt;
}

// Where the method writes what it answers: into the variant itself for a
// method answering a variant, else into a value of the type it holds.
void* returnSlot(QMetaType type, QVariant& answer)
{
    if (type.id() == QMetaType::Void)
        return nullptr;
    if (type.id() == QMetaType::QVariant)
        return &answer;
    answer = QVariant(type);
    return answer.data();
}

} // namespace

std::optional<DialogError> DialogDispatch::call(QObject* control, const char* method)
{
    return call(control, method, {});
}

std::optional<DialogError> DialogDispatch::call(QObject* control, const char* method, const QVariantList& arguments,
                                                QVariant* result)
{
    const int index = control ? methodTaking(control->metaObject(), method, arguments.size()) : -1;
    if (index < 0)
        return DialogError::unsupported(QLatin1String(method));
    const QMetaMethod meta = control->metaObject()->method(index);
    QVariantList converted = arguments;
    QVariant answer;
    std::vector<void*> places{returnSlot(meta.returnMetaType(), answer)};
    for (qsizetype i = 0; i < converted.size(); ++i) {
        if (!converted[i].convert(meta.parameterMetaType(int(i))))
            return DialogError::typeMismatch(QLatin1String(method));
        places.push_back(converted[i].data());
    }
    const std::optional<DialogError> error = dispatch(control, QMetaObject::InvokeMetaMethod, index, places.data());
    if (result)
        *result = answer;
    return error;
}

// The setter gets the converted value itself, not a copy, so that a setter
// taking its argument by reference can be seen replacing it.
std::optional<DialogError> DialogDispatch::set(QObject* control, const char* property, QVariant& value)
{
    const int index = control ? control->metaObject()->indexOfProperty(property) : -1;
    if (index < 0 || !control->metaObject()->property(index).isWritable())
        return DialogError::unsupported(QLatin1String(property));
    QVariant converted = value;
    if (!converted.convert(control->metaObject()->property(index).metaType()))
        return DialogError::typeMismatch(QLatin1String(property));
    const QVariant handedOver = converted;
    int status = -1;
    int flags = 0;
    void* arguments[] = {converted.data(), &converted, &status, &flags};
    const std::optional<DialogError> error = dispatch(control, QMetaObject::WriteProperty, index, arguments);
    if (converted != handedOver && converted.convert(value.metaType()))
        value = converted;
    return error;
}

std::optional<DialogError> DialogDispatch::set(QObject* control, const char* property, const QVariant& value)
{
    QVariant copy = value;
    return set(control, property, copy);
}

} // namespace Pendrix
