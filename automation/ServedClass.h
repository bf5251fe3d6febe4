#pragma once

#include <QMetaObject>
#include <QString>

class QObject;

namespace Automation {

// One class a library serves by name: its meta-object, whose class info
// gives the programmatic name ("ProgId"), the class identifier ("ClassId"),
// the interface's identifier and name ("InterfaceId", "InterfaceName"); and
// how to make one. `make` answers null when `parent` cannot own the object
// (a control needs a form).
struct ServedClass {
    const QMetaObject* metaObject = nullptr;
    QObject* (*make)(QObject* parent) = nullptr;

    // The class info of that name; empty when the class has none.
    QString info(const char* name) const;
};

} // namespace Automation
