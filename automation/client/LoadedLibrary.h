#pragma once

#include "automation/ClassFactory.h"

#include <QString>

namespace Automation {

// A library of automation classes, loaded once per process and kept loaded
// for the rest of it: its objects, its factories and the types it
// registered with Qt point into it, and no caller can tell for certain when
// the last of those is gone (a library that says it could unload still
// has its meta-types registered).
class LoadedLibrary {
public:
    // The library at `path`, loading it on first use. Throws CallError (429)
    // naming `className` when the file cannot be loaded or lacks the entry
    // points.
    static LoadedLibrary& load(const QString& path, const QString& className);

    // The factory of a class the library serves; throws CallError (429) with
    // the status DllGetClassObject answered.
    ClassFactory& factory(const QString& classId, const QString& className) const;

private:
    LoadedLibrary(void* handle, const QString& path, const QString& className);

    QString path_;
    DllGetClassObjectFunction getClassObject_;
};

} // namespace Automation
