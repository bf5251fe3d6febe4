/*
 * Chooses, by the parameter's type, how assign writes the argument into its storage. Exact matches
 * are copied by the meta-type, objects and flags take their own paths, and everything else falls
 * to Qt's conversion.
 */
#include "ArgumentConversion.h"

#include <QObject>

namespace Automation {

bool ArgumentConversion::assign(MetaValue& value, const QVariant& argument)
{
    const QMetaType type = value.type();
    if (type == QMetaType::fromType<QVariant>()) {
        value.as<QVariant>() = argument;
        return true;
    }
    // An invalid argument leaves the storage untouched, so it keeps the value it was built with.
    if (!argument.isValid())
        return true;
    if (argument.metaType() == type) {
        // The old value is destroyed before the copy is constructed in place, since the storage
        // already holds a live object of this type.
        type.destruct(value.data());
        type.construct(value.data(), argument.constData());
        return true;
    }
    if (type.flags().testFlag(QMetaType::PointerToQObject))
        return assignObject(value, argument);
    if (type == QMetaType::fromType<bool>())
        return assignFlag(value, argument);
    return QMetaType::convert(argument.metaType(), argument.constData(), type, value.data());
}

bool ArgumentConversion::assignObject(MetaValue& value, const QVariant& argument)
{
    if (!argument.metaType().flags().testFlag(QMetaType::PointerToQObject))
        return false;
    QObject* object = *static_cast<QObject* const*>(argument.constData());
    // A null object is accepted for any object parameter; a non-null one must inherit the
    // parameter's class.
    if (object && !object->metaObject()->inherits(value.type().metaObject()))
        return false;
    value.as<QObject*>() = object;
    return true;
}

bool ArgumentConversion::assignFlag(MetaValue& value, const QVariant& argument)
{
    // Only text goes through flagFromText; numbers and other types keep Qt's conversion.
    if (argument.metaType() != QMetaType::fromType<QString>())
        return QMetaType::convert(argument.metaType(), argument.constData(), value.type(), value.data());
    const std::optional<bool> flag = flagFromText(argument.toString().trimmed());
    if (flag)
        value.as<bool>() = *flag;
    return flag.has_value();
}

// Qt reads any text but "0" and "false" as true; a caller by name who
// passes a word by mistake should hear of it.
std::optional<bool> ArgumentConversion::flagFromText(const QString& text)
{
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    bool isNumber = false;
    // Any number counts: "0.0" gives false, "-1" gives true, and "yes" fails the conversion.
    const double number = text.toDouble(&isNumber);
    if (!isNumber)
        return std::nullopt;
    return number != 0;
}

} // namespace Automation
