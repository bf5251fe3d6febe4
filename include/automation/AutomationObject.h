#pragma once

#include "automation/AutomationClientExport.h"
#include "automation/CallTarget.h"
#include "automation/Dispatcher.h"

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <memory>

class QObject;

namespace Automation {

class ClassFactory;

// An object created by name (ObjectFactory): a shared handle, as a
// reference is. Its members are called by name through the factory that
// made it, inside its library. The last copy destroys the object; an
// object its parent destroyed first is simply gone, and calls on it fail
// with 91.
class AUTOMATION_CLIENT_EXPORT AutomationObject {
public:
    // The object itself; null once it is gone.
    QObject* object() const;
    // The programmatic name of its class.
    QString progId() const;

    // How its members are called; see Dispatcher.
    //@{
    QVariant call(const QString& method, QVariantList& arguments) const;
    QVariant call(const QString& method, const QVariantList& arguments = {}) const;
    QVariant property(const QString& name) const;
    void setProperty(const QString& name, const QVariant& value) const;
    //@}
    // The object and the factory its calls run through, for callers that
    // make their own meta-calls.
    CallTarget target() const;

private:
    friend class ObjectFactory;
    AutomationObject(QObject* object, ClassFactory& factory, const QString& progId);

    struct Instance;
    std::shared_ptr<Instance> instance_;
};

} // namespace Automation
