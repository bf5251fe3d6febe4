#pragma once

#include "automation/ClassEntry.h"
#include "automation/StatusCodes.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace Automation {

// Where classes are found by name: a file a person can read and repair
// (INI), the user's own in the XDG data folder over the system's ones.
// Writes go to one file only, the user's unless told otherwise; each write
// replaces the file whole (a new file renamed over the old one) under a
// lock, so a crash half-way or two programs registering at once leave a
// complete file.
class ClassRegistry {
public:
    // The user's registry ($XDG_DATA_HOME/automation/classes.ini, or the
    // file $AUTOMATION_REGISTRY names) over the system's ($XDG_DATA_DIRS,
    // each .../automation/classes.ini).
    ClassRegistry();
    // A registry of given files: `writable` is written, then read first;
    // `readOnly` are read after it, in order.
    ClassRegistry(QString writable, QStringList readOnly);

    // The class of a programmatic name or a class identifier (case does not
    // matter for identifiers). None when no file names it
    // (REGDB_E_CLASSNOTREG) or a file cannot be read (REGDB_E_READREGDB),
    // the status in *status and the reason in lastError().
    std::optional<ClassEntry> find(const QString& progIdOrClassId, HRESULT* status = nullptr) const;
    // Every class of the writable file, then those of the others that it
    // does not override.
    QList<ClassEntry> entries(HRESULT* status = nullptr) const;

    // Adds or replaces the classes in the writable file. S_OK, or
    // REGDB_E_WRITEREGDB with the reason in lastError().
    HRESULT add(const QList<ClassEntry>& classes);
    // Removes from the writable file every class that `library` serves (that
    // path, or another link to the same file), and nothing else. S_OK (also when there was nothing to remove), or
    // REGDB_E_WRITEREGDB.
    HRESULT removeLibrary(const QString& library);

    // The file written.
    QString writableFile() const;
    // Why the last call failed, for the user.
    QString lastError() const;

private:
    // Removes from the writable file the classes `dropped` picks and adds
    // `added`, in one write.
    HRESULT rewrite(const std::function<bool(const ClassEntry&)>& dropped, const QList<ClassEntry>& added);

    QString writable_;
    QStringList readOnly_;
    mutable QString lastError_;
};

} // namespace Automation
