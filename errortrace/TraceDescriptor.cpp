#include "errortrace/TraceDescriptor.h"

#include "errortrace/ModError.h"

#include <algorithm>

namespace Tasquel {

TraceDescriptor::TraceDescriptor(const QString& text)
    : owner_(text)
{
}

TraceDescriptor::TraceDescriptor(const QString& owner, const QString& name, const QVariantList& arguments)
    : owner_(owner),
      name_(name),
      arguments_(valuesOnEntry(arguments)),
      finished_(false)
{
}

QString TraceDescriptor::text() const
{
    if (finished_)
        return owner_;
    return owner_ + u':' + name_ + ModError::FormatearArgumentos(arguments_);
}

bool TraceDescriptor::keepsItsText(const QVariant& value)
{
    // A copy of these is a copy of the value: a string the caller changes
    // later through a reference is detached from the one kept here.
    switch (value.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::QString:
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        return true;
    default:
        return false;
    }
}

QVariantList TraceDescriptor::valuesOnEntry(const QVariantList& arguments)
{
    if (std::all_of(arguments.begin(), arguments.end(), keepsItsText))
        return arguments;
    QVariantList values;
    values.reserve(arguments.size());
    for (const QVariant& argument : arguments) {
        if (keepsItsText(argument)) {
            values.append(argument);
        } else if (const std::optional<QString> text = ModError::textForm(argument)) {
            values.append(*text);
        }
        // A value without a text form is left out of the list whole.
    }
    return values;
}

} // namespace Tasquel
