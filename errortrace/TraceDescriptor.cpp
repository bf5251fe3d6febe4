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

QVariantList TraceDescriptor::valuesOnEntry(const QVariantList& arguments)
{
    if (std::all_of(arguments.begin(), arguments.end(), ModError::writesItself))
        return arguments;
    QVariantList values;
    values.reserve(arguments.size());
    for (const QVariant& argument : arguments) {
        // A copy of a value that writes itself is a copy of the value: a
        // string the caller changes later through a reference is detached
        // from the one kept here.
        if (ModError::writesItself(argument)) {
            values.append(argument);
        } else if (const std::optional<QString> text = ModError::textForm(argument)) {
            values.append(*text);
        }
        // A value without a text form is left out of the list whole.
    }
    return values;
}

} // namespace Tasquel
