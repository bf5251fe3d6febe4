#include "platform/pendrix/dialogs/IconFile.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>
#include <QTextStream>

namespace Pendrix {

namespace {

// The Icon= key of the [Desktop Entry] group; empty when there is none.
QString desktopIconKey(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QTextStream lines(&file);
    bool inEntry = false;
    while (!lines.atEnd()) {
        const QString line = lines.readLine().trimmed();
        if (line.startsWith(u'['))
            inEntry = line == u"[Desktop Entry]";
        else if (inEntry && line.startsWith(u"Icon="))
            return line.mid(5).trimmed();
    }
    return {};
}

} // namespace

QList<QIcon> IconFile::icons(const QString& path)
{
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
    const int count = reader.imageCount() > 0 ? reader.imageCount() : 1;
    for (int image = 0; image < count; ++image) {
        if (image > 0 && !reader.jumpToImage(image))
            break;
        const QImage picture = reader.read();
        if (!picture.isNull())
            found.append(QIcon(QPixmap::fromImage(picture)));
    }
    return found;
}

QList<QIcon> IconFile::desktopEntryIcon(const QString& path)
{
    const QString key = desktopIconKey(path);
    if (key.isEmpty())
        return {};
    if (QFileInfo(key).isAbsolute())
        return images(key);
    const QIcon themed = QIcon::fromTheme(key);
    return themed.isNull() ? QList<QIcon>() : QList<QIcon>{themed};
}

} // namespace Pendrix
