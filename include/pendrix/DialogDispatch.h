#pragma once

#include "pendrix/DialogError.h"
#include "pendrix/PendrixExport.h"

#include <QVariant>
#include <optional>

class QObject;

namespace Pendrix {

// Calls the control as a caller that knows only member names does. Such a
// caller sees a failed call rather than a C++ exception: the error comes
// back with the number and description the control raised and kept as its
// last error. A member the object does not offer fails with Unsupported
// (438).
class PENDRIX_EXPORT DialogDispatch {
public:
    // Methods without arguments, such as ShowOpen.
    static std::optional<DialogError> call(QObject* control, const char* method);
    // Methods with arguments, such as ShowFormat: the method of that name
    // taking as many arguments as given (optional ones may be left out),
    // each converted to its parameter's type (TypeMismatch when one cannot
    // be); what it answers goes into *result when result is not null.
    static std::optional<DialogError> call(QObject* control, const char* method, const QVariantList& arguments,
                                           QVariant* result = nullptr);
    // Property writes, such as Action, which runs a dialog. A setter that
    // replaces its argument, as IconSize does with a size other than 16 or
    // 32, leaves the replacement in value, converted to value's type.
    static std::optional<DialogError> set(QObject* control, const char* property, QVariant& value);
    // The same for a value the caller does not read back.
    static std::optional<DialogError> set(QObject* control, const char* property, const QVariant& value);
};

} // namespace Pendrix
