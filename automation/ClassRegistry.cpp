#include "automation/ClassRegistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QVariant>
#include <algorithm>

namespace Automation {

namespace {

const QString RegistryFileName = QStringLiteral("automation/classes.ini");

// The keys of one class's group; the group itself is named after the
// programmatic name, so that a person finds a class by the name they know.
const QString ClassIdKey = QStringLiteral("ClassId");
const QString LibraryKey = QStringLiteral("Library");
const QString InterfaceIdKey = QStringLiteral("InterfaceId");
const QString InterfaceNameKey = QStringLiteral("InterfaceName");

// A value as text, also when a hand-edited file left a comma in it unquoted
// and the INI reader made a list of it.
QString text(const QVariant& value)
{
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

QString groupName(const ClassEntry& entry)
{
    return entry.progId.isEmpty() ? entry.classId : entry.progId;
}

bool sameText(const QString& a, const QString& b)
{
    return !a.isEmpty() && a.compare(b, Qt::CaseInsensitive) == 0;
}

bool sameClass(const ClassEntry& a, const ClassEntry& b)
{
    return sameText(a.progId, b.progId) || sameText(a.classId, b.classId);
}

bool names(const ClassEntry& entry, const QString& progIdOrClassId)
{
    return sameText(entry.progId, progIdOrClassId) || sameText(entry.classId, progIdOrClassId);
}

QString dataHome()
{
    const QString configured = qEnvironmentVariable("XDG_DATA_HOME");
    if (QDir::isAbsolutePath(configured))
        return configured;
    return QDir::homePath() + QStringLiteral("/.local/share");
}

QStringList systemDataFolders()
{
    QStringList folders;
    for (const QString& folder : qEnvironmentVariable("XDG_DATA_DIRS").split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        if (QDir::isAbsolutePath(folder))
            folders << folder;
    }
    if (folders.isEmpty())
        folders << QStringLiteral("/usr/local/share") << QStringLiteral("/usr/share");
    return folders;
}

QStringList systemFiles()
{
    QStringList files;
    for (const QString& folder : systemDataFolders())
        files << QDir(folder).filePath(RegistryFileName);
    return files;
}

QString userFile()
{
    const QString chosen = qEnvironmentVariable("AUTOMATION_REGISTRY");
    if (!chosen.isEmpty())
        return chosen;
    return QDir(dataHome()).filePath(RegistryFileName);
}

// The first line of an INI text that is neither a [group], a key = value
// nor a comment, counted from 1; 0 when there is none. The file is looked at
// here because QSettings keeps what it parsed of a file in a cache and
// reports a damaged file only to the first reader.
int damagedLine(const QByteArray& bytes)
{
    const QList<QByteArray> lines = bytes.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const bool fine = line.isEmpty() || line.startsWith(';') || line.startsWith('#') ||
                          (line.startsWith('[') && line.endsWith(']')) ||
                          (!line.startsWith('[') && line.indexOf('=') > 0);
        if (!fine || line.contains('\0'))
            return i + 1;
    }
    return 0;
}

// Why a file that exists cannot serve as a registry, or nothing.
QString unusable(const QString& file)
{
    const QFileInfo info(file);
    if (!info.exists())
        return {};
    if (info.isDir())
        return QStringLiteral("%1 is a folder, not a class registry file").arg(file);
    QFile reader(file);
    if (!reader.open(QIODevice::ReadOnly))
        return QStringLiteral("%1 cannot be read: %2").arg(file, reader.errorString());
    const QByteArray bytes = reader.readAll();
    if (const int line = damagedLine(bytes))
        return QStringLiteral("%1 is damaged at line %2: not a [class] line, a key = value line nor a comment "
                              "(repair or remove the file, then register the libraries again)")
            .arg(file)
            .arg(line);
    if (!bytes.isValidUtf8())
        return QStringLiteral("%1 is damaged: it is not UTF-8 text").arg(file);
    return {};
}

ClassEntry readEntry(QSettings& settings, const QString& group)
{
    settings.beginGroup(group);
    ClassEntry entry{group, text(settings.value(ClassIdKey)), text(settings.value(LibraryKey)),
                     text(settings.value(InterfaceIdKey)), text(settings.value(InterfaceNameKey))};
    settings.endGroup();
    return entry;
}

// The classes of one file; a file that does not exist has none.
HRESULT readFile(const QString& file, QList<ClassEntry>* entries, QString* error)
{
    if (!QFileInfo::exists(file))
        return S_OK;
    const QString problem = unusable(file);
    if (!problem.isEmpty()) {
        *error = problem;
        return REGDB_E_READREGDB;
    }
    QSettings settings(file, QSettings::IniFormat);
    const QStringList groups = settings.childGroups();
    if (settings.status() != QSettings::NoError) {
        *error = QStringLiteral("%1 cannot be read as an INI file").arg(file);
        return REGDB_E_READREGDB;
    }
    for (const QString& group : groups) {
        const ClassEntry entry = readEntry(settings, group);
        if (!entry.library.isEmpty())
            entries->append(entry);
    }
    return S_OK;
}

void writeEntry(QSettings& settings, const ClassEntry& entry)
{
    settings.beginGroup(groupName(entry));
    settings.setValue(ClassIdKey, entry.classId);
    settings.setValue(LibraryKey, entry.library);
    settings.setValue(InterfaceIdKey, entry.interfaceId);
    settings.setValue(InterfaceNameKey, entry.interfaceName);
    settings.endGroup();
}

} // namespace

ClassRegistry::ClassRegistry()
    : ClassRegistry(userFile(), systemFiles())
{
}

ClassRegistry::ClassRegistry(QString writable, QStringList readOnly)
    : writable_(std::move(writable))
    , readOnly_(std::move(readOnly))
{
}

std::optional<ClassEntry> ClassRegistry::find(const QString& progIdOrClassId, HRESULT* status) const
{
    HRESULT result = REGDB_E_CLASSNOTREG;
    std::optional<ClassEntry> found;
    lastError_ = QStringLiteral("Class %1 is not registered").arg(progIdOrClassId);
    for (const QString& file : QStringList{writable_} + readOnly_) {
        QList<ClassEntry> fileEntries;
        if (readFile(file, &fileEntries, &lastError_) != S_OK) {
            result = REGDB_E_READREGDB;
            break;
        }
        const auto match = std::find_if(fileEntries.cbegin(), fileEntries.cend(),
                                        [&](const ClassEntry& entry) { return names(entry, progIdOrClassId); });
        if (match != fileEntries.cend()) {
            found = *match;
            result = S_OK;
            lastError_.clear();
            break;
        }
    }
    if (status)
        *status = result;
    return found;
}

QList<ClassEntry> ClassRegistry::entries(HRESULT* status) const
{
    QList<ClassEntry> all;
    HRESULT result = S_OK;
    lastError_.clear();
    for (const QString& file : QStringList{writable_} + readOnly_) {
        QList<ClassEntry> fileEntries;
        result = readFile(file, &fileEntries, &lastError_);
        if (result != S_OK)
            break;
        for (const ClassEntry& entry : fileEntries) {
            if (std::none_of(all.cbegin(), all.cend(), [&](const ClassEntry& known) { return sameClass(known, entry); }))
                all.append(entry);
        }
    }
    if (status)
        *status = result;
    return all;
}

HRESULT ClassRegistry::add(const QList<ClassEntry>& classes)
{
    const auto replaced = [&](const ClassEntry& existing) {
        return std::any_of(classes.cbegin(), classes.cend(),
                           [&](const ClassEntry& entry) { return sameClass(entry, existing); });
    };
    return rewrite(replaced, classes);
}

HRESULT ClassRegistry::removeLibrary(const QString& library)
{
    // The same file reached through another link (libX.so and libX.so.1)
    // is the same library.
    const QString file = QFileInfo(library).canonicalFilePath();
    return rewrite([&](const ClassEntry& existing) {
        return existing.library == library ||
               (!file.isEmpty() && QFileInfo(existing.library).canonicalFilePath() == file);
    }, {});
}

// QSettings does the safe part: sync() takes a lock file beside the file,
// reads the file again under it, applies only the keys this object changed
// and writes the result to a new file renamed over the old one. So writers
// in several processes each keep the others' classes, and a crash leaves
// the old file whole. A damaged file is left alone for a person to repair.
HRESULT ClassRegistry::rewrite(const std::function<bool(const ClassEntry&)>& dropped, const QList<ClassEntry>& added)
{
    const QString folder = QFileInfo(writable_).absolutePath();
    if (!QDir().mkpath(folder)) {
        lastError_ = QStringLiteral("The folder %1 cannot be made").arg(folder);
        return REGDB_E_WRITEREGDB;
    }
    lastError_ = unusable(writable_);
    if (!lastError_.isEmpty())
        return REGDB_E_WRITEREGDB;
    QSettings settings(writable_, QSettings::IniFormat);
    const QStringList groups = settings.childGroups();
    for (const QString& group : groups) {
        if (dropped(readEntry(settings, group)))
            settings.remove(group);
    }
    for (const ClassEntry& entry : added)
        writeEntry(settings, entry);
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        lastError_ = QStringLiteral("%1 cannot be written").arg(writable_);
        return REGDB_E_WRITEREGDB;
    }
    return S_OK;
}

QString ClassRegistry::writableFile() const
{
    return writable_;
}

QString ClassRegistry::lastError() const
{
    return lastError_;
}

} // namespace Automation
