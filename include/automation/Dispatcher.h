#pragma once

#include "automation/AutomationClientExport.h"
#include "automation/CallTarget.h"

#include <QMetaMethod>
#include <QMetaProperty>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <optional>

namespace Automation {

class MetaValue;

// Calls the methods and reads and writes the properties of one object by
// name, with variant arguments, through its meta-object: what a caller that
// knows only member names (a script, another language) does. Names are
// matched in any case. Every failure is a CallError: 438 for a member the
// object does not have, 13 for an argument that does not convert or a count
// no method of that name takes, and the member's own number and
// description when it raised an error.
class AUTOMATION_CLIENT_EXPORT Dispatcher {
public:
    // Calls on `target`'s object, the way the target runs them.
    explicit Dispatcher(CallTarget target);

    // Calls the method of that name that takes as many arguments as given,
    // or fewer when the rest may be left out (they take their type's zero).
    // Arguments the method takes by reference come back in `arguments`
    // with the values it left there. Answers what the method returns; an
    // invalid variant for a method that returns nothing.
    QVariant call(const QString& method, QVariantList& arguments) const;
    // The same for a caller who does not read its arguments back.
    QVariant call(const QString& method, const QVariantList& arguments = {}) const;

    // Reads a property.
    QVariant property(const QString& name) const;
    // Writes a property, converting the value to the property's type.
    void setProperty(const QString& name, const QVariant& value) const;

    // The object called and the way its calls run.
    const CallTarget& target() const { return target_; }

private:
    QObject* liveObject(const QString& member) const;
    QMetaMethod methodFor(const QString& name, int count) const;
    std::optional<QMetaProperty> propertyNamed(const QString& name) const;
    MetaValue parameterValue(const QMetaMethod& method, int index, const QString& name) const;

    CallTarget target_;
};

} // namespace Automation
