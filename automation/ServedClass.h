#pragma once

#include <QMetaObject>
#include <QString>

class QObject;

namespace Automation {

struct ExceptionInfo;

// One class a library serves by name: its meta-object, whose class info
// gives the programmatic name ("ProgId"), the class identifier ("ClassId"),
// the interface's identifier and name ("InterfaceId", "InterfaceName"); and
// how to make one. `make` answers null when `parent` cannot own the object
// (a control needs a form).
struct ServedClass {
    const QMetaObject* metaObject = nullptr;
    QObject* (*make)(QObject* parent) = nullptr;
    // For a class whose members called through the meta-object keep their
    // error instead of throwing it (Qt's code cannot pass an exception
    // on): forgets the kept error before a call, and after it fills *info
    // and answers true when the call kept one. Both null for a class whose
    // members throw.
    void (*forgetKeptError)(QObject* object) = nullptr;
    bool (*keptError)(QObject* object, ExceptionInfo* info) = nullptr;
    // For a class standing for an outside application: an object attached
    // to the instance already running, or null when none runs. Null for a
    // class whose objects are only ever made new.
    QObject* (*attachRunning)(QObject* parent) = nullptr;

    // The class info of that name; empty when the class has none.
    QString info(const char* name) const;
};

} // namespace Automation
