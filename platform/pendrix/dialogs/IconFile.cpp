/*
 * Reads the icons a path holds. A .desktop entry is followed through its Icon= key; any other path
 * is read image by image with QImageReader, each picture read becoming one QIcon.
 */
#include "platform/pendrix/dialogs/IconFile.h"

#include "platform/pendrix/launcher/DesktopKeyFile.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>

namespace Pendrix {

QList<QIcon> IconFile::icons(const QString& path)
{
    // An empty path gives no icons without touching the file system.
    if (path.isEmpty())
        return {};
    if (path.endsWith(u".desktop", Qt::CaseInsensitive))
        return desktopEntryIcon(path);
    return images(path);
}

// A drawing has no size of its own; it is read at the large icon's size.
QList<QIcon> IconFile::images(const QString& path)
{
    QList<QIcon> found;
    QImageReader reader(path);
    if (reader.format() == "svg")
        reader.setScaledSize(QSize(32, 32));
    // A format that reports no count (0) is read once; an .ico holding five images is read five
    // times.
    const int count = reader.imageCount() > 0 ? reader.imageCount() : 1;
    for (int image = 0; image < count; ++image) {
        // The first image is read from where the reader starts; later ones are sought, and a
        // failed jump ends the list.
        if (image > 0 && !reader.jumpToImage(image))
            break;
        const QImage picture = reader.read();
        // Images that fail to decode are skipped, so the icons after them move down one number.
        if (!picture.isNull())
            found.append(QIcon(QPixmap::fromImage(picture)));
    }
    return found;
}

QList<QIcon> IconFile::desktopEntryIcon(const QString& path)
{
    const QString key = DesktopKeyFile(path).value(QStringLiteral("Desktop Entry"), QStringLiteral("Icon"));
    if (key.isEmpty())
        return {};
    // An absolute Icon= path is read as an image file. Otherwise the name is looked up in the
    // current icon theme, and a name the theme lacks gives no icon.
    if (QFileInfo(key).isAbsolute())
        return images(key);
    const QIcon themed = QIcon::fromTheme(key);
    return themed.isNull() ? QList<QIcon>() : QList<QIcon>{themed};
}

} // namespace Pendrix
