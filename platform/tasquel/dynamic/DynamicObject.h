#pragma once

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QVariantList>
#include <optional>

namespace Tasquel {

// Reaches the members of any object by name at run time, as automation
// clients do: properties are read and written, methods called with their
// arguments converted to the parameter types. A member the object does not
// offer fails with "Object doesn't support this property or method" (438).
class DynamicObject {
public:
    explicit DynamicObject(QObject* object);

    QVariant get(const char* property) const;
    void set(const char* property, const QVariant& value);
    QVariant call(const char* method, const QVariantList& arguments = {});

    // The value an object stands for where a value is needed: its
    // "DefaultProperty" class info names the property; none without it.
    static std::optional<QVariant> defaultValue(const QObject* object);

private:
    QObject* require() const;

    QPointer<QObject> object_;
};

} // namespace Tasquel
