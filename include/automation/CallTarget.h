#pragma once

#include "automation/AutomationClientExport.h"

#include <QMetaObject>
#include <QPointer>
#include <QString>

class QObject;

namespace Automation {

class ClassFactory;

// An object whose members are called by name, and the way its meta-calls
// run: through the factory that made it when it was created by name, so
// that its library catches its own errors, else on the object directly.
class AUTOMATION_CLIENT_EXPORT CallTarget {
public:
    // `source` names the object in errors: its class's programmatic name.
    CallTarget(QObject* object, ClassFactory* factory, QString source);
    // An object of this process, called directly: a member's exception
    // passes to the caller as it is.
    explicit CallTarget(QObject* object);

    // Null once the object is destroyed.
    QObject* object() const { return object_; }
    // The object's programmatic name, else its class name.
    QString source() const { return source_; }

    // Runs one meta-call with Qt's argument array; `member` names it in
    // errors. Throws CallError when the object is gone or its factory
    // answers a failure.
    void run(QMetaObject::Call call, int index, void** arguments, const QString& member) const;

private:
    QPointer<QObject> object_;
    ClassFactory* factory_;
    QString source_;
};

} // namespace Automation
