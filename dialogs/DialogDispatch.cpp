#include "dialogs/DialogDispatch.h"

#include <QMetaMethod>
#include <QMetaProperty>
#include <QObject>

namespace Pendrix {

namespace {

int methodWithoutArguments(const QMetaObject* meta, const char* name)
{
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.name() == name && method.parameterCount() == 0 && method.methodType() == QMetaMethod::Method)
            return i;
    }
    return -1;
}

// The object's own dispatch is called directly, so that the exception
// crosses only the control's code on its way here, never Qt's.
std::optional<DialogError> dispatch(QObject* control, QMetaObject::Call call, int index, void** arguments)
{
    try {
        control->qt_metacall(call, index, arguments);
    } catch (const DialogError& error) {
        return error;
    }
    return std::nullopt;
}

} // namespace

std::optional<DialogError> DialogDispatch::call(QObject* control, const char* method)
{
    const int index = control ? methodWithoutArguments(control->metaObject(), method) : -1;
    if (index < 0)
        return DialogError::unsupported(QLatin1String(method));
    void* arguments[] = {nullptr};
    return dispatch(control, QMetaObject::InvokeMetaMethod, index, arguments);
}

std::optional<DialogError> DialogDispatch::set(QObject* control, const char* property, const QVariant& value)
{
    const int index = control ? control->metaObject()->indexOfProperty(property) : -1;
    if (index < 0 || !control->metaObject()->property(index).isWritable())
        return DialogError::unsupported(QLatin1String(property));
    QVariant converted = value;
    if (!converted.convert(control->metaObject()->property(index).metaType()))
        return DialogError::typeMismatch(QLatin1String(property));
    int status = -1;
    int flags = 0;
    void* arguments[] = {converted.data(), &converted, &status, &flags};
    return dispatch(control, QMetaObject::WriteProperty, index, arguments);
}

} // namespace Pendrix
