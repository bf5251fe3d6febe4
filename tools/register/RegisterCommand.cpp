/*
 * Loads each library named on the command line with the dynamic loader, calls its registration or
 * unregistration entry point, and reports the class registry entries that point at that library's
 * file. run parses the arguments and hands each library to process, which resolves the file the
 * loader actually picked so that classesOf can match registry entries by canonical path. When
 * unregistering, the entries are read before the call, because afterwards the registry no longer
 * holds them. fail writes the library, the status in hex and the reason to the error stream, then
 * returns false.
 */
#include "tools/register/RegisterCommand.h"

#include "automation/ClassFactory.h"
#include "automation/ClassRegistry.h"

#include <QFileInfo>
#include <dlfcn.h>

namespace Automation {

namespace {

const char* const Usage = "usage: tasquel-register [--unregister] LIBRARY...\n"
                          "Registers the classes of each automation library (libTasquel.so, libPendrix.so) in the\n"
                          "class registry, so that clients create them by name; --unregister removes them.\n"
                          "The registry is $AUTOMATION_REGISTRY when set, else "
                          "${XDG_DATA_HOME:-~/.local/share}/automation/classes.ini.\n";

QString hex(HRESULT status)
{
    // The cast to quint32 prints a negative HRESULT as its unsigned bit pattern, padded to eight
    // upper-case digits: a status of 255 becomes "0x000000FF".
    return QStringLiteral("0x") + QString::number(quint32(status), 16).toUpper().rightJustified(8, QLatin1Char('0'));
}

bool sameFile(const QString& a, const QString& b)
{
    // canonicalFilePath is empty for a file that does not exist; the isEmpty check keeps two
    // missing files from matching each other.
    const QString canonical = QFileInfo(a).canonicalFilePath();
    return a == b || (!canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath());
}

// The path to hand the loader: a file given by path is made absolute, so
// that the library registers where it lies; a bare name is searched for as
// the loader does.
QString loadPath(const QString& library)
{
    return library.contains(QLatin1Char('/')) ? QFileInfo(library).absoluteFilePath() : library;
}

// Why the registry could not be written, as it says.
QString registryReason()
{
    const ClassRegistry registry;
    HRESULT status = S_OK;
    // Reading the entries sets status. When reading fails, the registry's own error text is the
    // reason; otherwise the fallback names the file it would write.
    registry.entries(&status);
    if (status != S_OK)
        return registry.lastError();
    return QStringLiteral("the class registry %1 could not be written").arg(registry.writableFile());
}

} // namespace

RegisterCommand::RegisterCommand(QTextStream& out, QTextStream& err)
    : out_(out)
    , err_(err)
{
}

int RegisterCommand::run(const QStringList& arguments)
{
    bool unregister = false;
    QStringList libraries;
    // All arguments are parsed before any library is loaded, so --help or an unknown option
    // anywhere on the line stops the run with nothing processed.
    for (const QString& argument : arguments) {
        if (argument == QLatin1String("--unregister") || argument == QLatin1String("-u")) {
            unregister = true;
        } else if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            out_ << Usage;
            return 0;
        } else if (argument.startsWith(QLatin1Char('-'))) {
            err_ << "tasquel-register: unknown option " << argument << "\n" << Usage;
            return 2;
        } else {
            libraries << argument;
        }
    }
    if (libraries.isEmpty()) {
        err_ << Usage;
        return 2;
    }
    bool allDone = true;
    for (const QString& library : libraries)
        allDone = process(library, unregister) && allDone;
    // With three libraries where only the second fails, the exit code is 1.
    return allDone ? 0 : 1;
}

bool RegisterCommand::process(const QString& library, bool unregister)
{
    const QString path = loadPath(library);
    // Only a path is checked for existence first; a bare name is left to the loader's search.
    if (path.contains(QLatin1Char('/')) && !QFileInfo(path).isFile())
        return fail(library, E_MODULENOTFOUND, QStringLiteral("no such library file"));
    // Local: two automation libraries export the same entry points' names.
    void* handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return fail(library, E_MODULENOTFOUND, QString::fromLocal8Bit(dlerror()));
    const char* entryPoint = unregister ? "DllUnregisterServer" : "DllRegisterServer";
    const auto call = reinterpret_cast<DllRegisterServerFunction>(dlsym(handle, entryPoint));
    if (!call)
        return fail(library, E_PROCNOTFOUND,
                    QStringLiteral("not an automation library: it has no %1").arg(QLatin1String(entryPoint)));

    Dl_info info{};
    // dladdr on the entry point gives the file the loader really opened, even for a bare name
    // found on the search path. This is what the registry entries are compared against; path is
    // the fallback when dladdr gives no file name.
    const QString loaded = dladdr(reinterpret_cast<const void*>(call), &info) && info.dli_fname
                               ? QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absoluteFilePath()
                               : path;
    // Unregistering removes the entries, so they are collected before the call; registering adds
    // them, so they are collected after it.
    const QList<ClassEntry> before = unregister ? classesOf(loaded) : QList<ClassEntry>();
    const HRESULT status = call();
    if (status != S_OK)
        return fail(library, status, QStringLiteral("%1 failed: %2").arg(QLatin1String(entryPoint), registryReason()));
    const QList<ClassEntry> done = unregister ? before : classesOf(loaded);
    for (const ClassEntry& entry : done)
        out_ << (unregister ? "unregistered " : "registered ") << entry.progId << ' ' << entry.classId << " -> "
             << entry.library << "\n";
    // No registry entry matched the loaded file, although the entry point reported success.
    if (done.isEmpty())
        out_ << library << (unregister ? ": no classes were registered\n" : ": registered no classes\n");
    return true;
}

QList<ClassEntry> RegisterCommand::classesOf(const QString& path) const
{
    QList<ClassEntry> found;
    // A new ClassRegistry is built on each call, after the entry point has run.
    for (const ClassEntry& entry : ClassRegistry().entries()) {
        if (sameFile(entry.library, path))
            found << entry;
    }
    return found;
}

bool RegisterCommand::fail(const QString& library, HRESULT status, const QString& reason)
{
    err_ << "tasquel-register: " << library << ": " << hex(status) << ": " << reason << "\n";
    // Flushed at once, so each failure is visible before the next library is loaded.
    err_.flush();
    return false;
}

} // namespace Automation
