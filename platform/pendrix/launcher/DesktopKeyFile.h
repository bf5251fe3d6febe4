#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace Pendrix {

// A file of the desktop's key-file format (desktop entries, mimeapps.list):
// [Group] headers and Key=Value lines, values with the format's escapes
// (\s \n \t \r \\) undone. Comments and blank lines are skipped; a key that
// appears twice in a group keeps its first value.
class DesktopKeyFile {
public:
    // An empty file when it cannot be read.
    explicit DesktopKeyFile(const QString& path);

    bool hasGroup(const QString& group) const;
    // Empty when the group or key is missing.
    QString value(const QString& group, const QString& key) const;
    // A list value: items separated by ';' (an escaped "\;" stays in its
    // item), empty items left out.
    QStringList list(const QString& group, const QString& key) const;

private:
    QHash<QString, QHash<QString, QString>> groups_;
};

} // namespace Pendrix
