#pragma once

#include "pendrix/PendrixExport.h"

#include <QIcon>
#include <QList>
#include <QString>

namespace Pendrix {

// The icons a file holds, numbered from 0: every image of an .ico file, the
// one picture of a .png, .svg or .xpm file (or of any image Qt reads), and
// the icon a .desktop entry names by its Icon= key, a path or a name in the
// icon theme. None for a file that holds no icon.
class PENDRIX_EXPORT IconFile {
public:
    static QList<QIcon> icons(const QString& path);

private:
    static QList<QIcon> images(const QString& path);
    static QList<QIcon> desktopEntryIcon(const QString& path);
};

} // namespace Pendrix
