#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace Pendrix {

// The application the user's desktop opens a MIME type with, found as the
// freedesktop.org rules say, from the environment of the moment:
// 1. [Default Applications] of the mimeapps.list files, in order:
//    $XDG_CONFIG_HOME (default ~/.config), each of $XDG_CONFIG_DIRS (default
//    /etc/xdg), $XDG_DATA_HOME/applications (default ~/.local/share), each
//    of $XDG_DATA_DIRS/applications (default /usr/local/share:/usr/share);
//    in each folder a <desktop>-mimeapps.list for each name of
//    $XDG_CURRENT_DESKTOP comes before mimeapps.list. The first listed
//    application that is installed wins.
// 2. [Added Associations] of the same files, in the same order, leaving out
//    what [Removed Associations] of a file at or before it removes.
// 3. Any installed application whose MimeType= lists the type, in the order
//    of the applications folders, leaving out removed ones.
// The type's parent types (text/plain for a C source) are asked after the
// type itself. Applications are desktop entries of the applications
// folders, named by their desktop file id (sub/app.desktop is sub-app.desktop;
// the first folder holding an id wins).
class MimeAssociations {
public:
    MimeAssociations();

    // The desktop entry's path; empty when no application opens the type.
    QString applicationFor(const QString& mimeType) const;

private:
    QString forExactType(const QString& mimeType) const;
    QString installed(const QStringList& ids, const QStringList& removed) const;

    QStringList listFiles_;
    QStringList applicationIds_;
    QHash<QString, QString> applications_;
};

} // namespace Pendrix
