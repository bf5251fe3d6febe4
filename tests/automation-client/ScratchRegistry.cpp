/*
 * Gives a test a registry of its own for as long as the object lives. It points XDG_DATA_HOME and
 * XDG_DATA_DIRS into a temporary folder, clears AUTOMATION_REGISTRY, and restores all three when
 * destroyed. registerLibrary runs a built library's DllRegisterServer, which writes into whatever
 * registry those variables then name.
 */
#include "ScratchRegistry.h"

#include "automation/ClassFactory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

namespace {

void restore(const char* name, const QByteArray& value)
{
    // A null saved value stands for a variable that was unset, so restoring unsets it again.
    if (value.isNull())
        qunsetenv(name);
    else
        qputenv(name, value);
}

} // namespace

ScratchRegistry::ScratchRegistry()
    : savedDataHome_(qgetenv("XDG_DATA_HOME")), savedDataDirs_(qgetenv("XDG_DATA_DIRS")),
      savedRegistry_(qgetenv("AUTOMATION_REGISTRY"))
{
    qputenv("XDG_DATA_HOME", folder_.filePath(QStringLiteral("user")).toLocal8Bit());
    qputenv("XDG_DATA_DIRS", folder_.filePath(QStringLiteral("system")).toLocal8Bit());
    qunsetenv("AUTOMATION_REGISTRY");
}

ScratchRegistry::~ScratchRegistry()
{
    restore("XDG_DATA_HOME", savedDataHome_);
    restore("XDG_DATA_DIRS", savedDataDirs_);
    restore("AUTOMATION_REGISTRY", savedRegistry_);
}

QString ScratchRegistry::file() const
{
    return folder_.filePath(QStringLiteral("user/automation/classes.ini"));
}

void ScratchRegistry::write(const QByteArray& text) const
{
    QDir().mkpath(QFileInfo(file()).path());
    QFile out(file());
    if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        out.write(text);
}

bool ScratchRegistry::registerLibrary(const char* path)
{
    // The handle is never closed, so the library stays loaded for the rest of the program.
    void* library = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return false;
    const auto registerServer =
        reinterpret_cast<Automation::DllRegisterServerFunction>(dlsym(library, "DllRegisterServer"));
    return registerServer && registerServer() == Automation::S_OK;
}
