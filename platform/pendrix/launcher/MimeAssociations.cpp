/*
 * Finds the desktop entry that opens a MIME type, working from the XDG environment variables and
 * the files they point to. The constructor reads the environment once. It fixes the ordered list
 * of mimeapps.list paths and builds a map from desktop file id to entry path out of every
 * *.desktop file under the applications folders. applicationFor tries the type and then its
 * ancestors through forExactType. forExactType rereads the list files on each call and checks
 * every id against the map through installed. A changed environment is seen only by a new object.
 */
#include "platform/pendrix/launcher/MimeAssociations.h"

#include "platform/pendrix/launcher/DesktopEntry.h"
#include "platform/pendrix/launcher/DesktopKeyFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMimeDatabase>

namespace Pendrix {

namespace {

// These are group names of the mimeapps.list format. Removed hides entries from the Added lists
// and from the MimeType= search, but not from the defaults.
const QString Defaults = QStringLiteral("Default Applications");
const QString Added = QStringLiteral("Added Associations");
const QString Removed = QStringLiteral("Removed Associations");

// An XDG base directory variable: its folder(s), or the default when it is
// unset or empty.
QStringList baseFolders(const char* variable, const QString& fallback)
{
    // An unset variable and one set to an empty string both give the fallback. Empty items between
    // colons are dropped, so "/a::/b" gives two folders.
    const QString value = qEnvironmentVariable(variable);
    return (value.isEmpty() ? fallback : value).split(u':', Qt::SkipEmptyParts);
}

QStringList applicationFolders()
{
    QStringList folders = baseFolders("XDG_DATA_HOME", QDir::homePath() + QStringLiteral("/.local/share"));
    folders += baseFolders("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share"));
    // Data home comes first, so in the constructor a user's entry shadows a system entry with the
    // same id.
    for (QString& folder : folders)
        folder += u"/applications";
    return folders;
}

QStringList mimeappsLists()
{
    QStringList folders = baseFolders("XDG_CONFIG_HOME", QDir::homePath() + QStringLiteral("/.config"));
    folders += baseFolders("XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg"));
    folders += applicationFolders();
    // Desktop names are lowercased: XDG_CURRENT_DESKTOP=GNOME:Budgie gives gnome-mimeapps.list,
    // then budgie-mimeapps.list, then mimeapps.list in each folder.
    const QStringList desktops = qEnvironmentVariable("XDG_CURRENT_DESKTOP").toLower().split(u':', Qt::SkipEmptyParts);
    QStringList files;
    for (const QString& folder : folders) {
        for (const QString& desktop : desktops)
            files.append(folder + u'/' + desktop + QStringLiteral("-mimeapps.list"));
        files.append(folder + QStringLiteral("/mimeapps.list"));
    }
    return files;
}

} // namespace

MimeAssociations::MimeAssociations() : listFiles_(mimeappsLists())
{
    // Sorted within a folder, so that the choice among equals does not
    // depend on the order the file system lists them in.
    for (const QString& folder : applicationFolders()) {
        QStringList paths;
        QDirIterator entries(folder, {QStringLiteral("*.desktop")}, QDir::Files, QDirIterator::Subdirectories);
        while (entries.hasNext())
            paths.append(entries.next());
        paths.sort();
        for (const QString& path : paths) {
            // The id is the path relative to its applications folder with '/' turned into '-', so
            // kde/foo.desktop becomes kde-foo.desktop. The first folder that yields an id keeps
            // it.
            const QString id = QDir(folder).relativeFilePath(path).replace(u'/', u'-');
            if (!applications_.contains(id)) {
                applications_.insert(id, path);
                // applicationIds_ keeps the insertion order that the MimeType= search walks; the
                // hash alone has no order.
                applicationIds_.append(id);
            }
        }
    }
}

QString MimeAssociations::applicationFor(const QString& mimeType) const
{
    const QMimeType type = QMimeDatabase().mimeTypeForName(mimeType);
    // A name the database does not know is still tried as given, but without ancestors. A known
    // alias is replaced by its canonical name first.
    QStringList candidates{type.isValid() ? type.name() : mimeType};
    if (type.isValid())
        candidates += type.allAncestors();
    for (const QString& candidate : candidates) {
        const QString found = forExactType(candidate);
        if (!found.isEmpty())
            return found;
    }
    return {};
}

QString MimeAssociations::forExactType(const QString& mimeType) const
{
    for (const QString& list : listFiles_) {
        // Defaults pass no removals, so an application that is both a default and removed for a
        // type still wins here.
        const QString found = installed(DesktopKeyFile(list).list(Defaults, mimeType), {});
        if (!found.isEmpty())
            return found;
    }
    QStringList removed;
    for (const QString& list : listFiles_) {
        const DesktopKeyFile file(list);
        // Removals are gathered before this file's Added lookup. A file's own removals and those
        // of earlier files hide its additions; removals in later files do not.
        removed += file.list(Removed, mimeType);
        const QString found = installed(file.list(Added, mimeType), removed);
        if (!found.isEmpty())
            return found;
    }
    // This search opens each desktop entry in id order, so its cost grows with the number of
    // installed applications.
    for (const QString& id : applicationIds_) {
        const DesktopEntry entry(applications_.value(id));
        if (!removed.contains(id) && entry.mimeTypes().contains(mimeType) && entry.isApplication())
            return applications_.value(id);
    }
    return {};
}

// The first of the ids that names an installed application.
QString MimeAssociations::installed(const QStringList& ids, const QStringList& removed) const
{
    for (const QString& id : ids) {
        const QString path = applications_.value(id);
        // An id missing from the map, a removed id, or an entry that is not an application is
        // skipped for the next id.
        if (!path.isEmpty() && !removed.contains(id) && DesktopEntry(path).isApplication())
            return path;
    }
    return {};
}

} // namespace Pendrix
