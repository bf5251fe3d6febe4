#include "pendrix/IconFace.h"

#include <QPainter>

namespace Pendrix {

const QImage& IconFace::image()
{
    static const QImage face = draw();
    return face;
}

QImage IconFace::draw()
{
    QImage picture(32, 32, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    // The window with its title bar.
    p.setPen(QColor(0x40, 0x40, 0x48));
    p.setBrush(QColor(0xF2, 0xF2, 0xF0));
    p.drawRect(1, 2, 29, 27);
    p.fillRect(2, 3, 28, 6, QColor(0x2A, 0x5C, 0xB8));
    p.fillRect(25, 4, 3, 3, QColor(0xE8, 0x50, 0x40));
    // A folder on the left.
    p.setPen(QColor(0x9A, 0x6A, 0x10));
    p.setBrush(QColor(0xF0, 0xC0, 0x48));
    p.drawRect(4, 13, 4, 2);
    p.drawRect(4, 14, 11, 7);
    // Red, green and blue swatches on the right.
    p.setPen(Qt::NoPen);
    p.fillRect(18, 12, 4, 4, QColor(0xD0, 0x20, 0x20));
    p.fillRect(23, 12, 4, 4, QColor(0x20, 0xA0, 0x30));
    p.fillRect(18, 17, 4, 4, QColor(0x20, 0x40, 0xD0));
    p.fillRect(23, 17, 4, 4, QColor(0x10, 0x10, 0x10));
    // The OK and Cancel buttons.
    p.setPen(QColor(0x60, 0x60, 0x68));
    p.setBrush(QColor(0xD8, 0xD8, 0xDC));
    p.drawRect(5, 23, 9, 3);
    p.drawRect(17, 23, 9, 3);
    p.end();
    return picture.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
}

} // namespace Pendrix
