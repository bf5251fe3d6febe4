#pragma once

#include "automation/MetaValue.h"

#include <QVariant>
#include <optional>

namespace Automation {

// Puts a variant argument into the storage of its parameter's type, as a
// caller by name expects: a variant parameter takes it as it is, an empty
// variant is the type's zero, an object travels as a QObject pointer and
// must be of the class the parameter names, and anything else converts as
// Qt converts it, except that a flag is read only from a number or from
// "true" and "false".
class ArgumentConversion {
public:
    // False when `argument` does not convert to the value's type.
    static bool assign(MetaValue& value, const QVariant& argument);

private:
    static bool assignObject(MetaValue& value, const QVariant& argument);
    static bool assignFlag(MetaValue& value, const QVariant& argument);
    static std::optional<bool> flagFromText(const QString& text);
};

} // namespace Automation
