#pragma once

#include <QImage>

namespace Pendrix {

// The control's face: a 32 by 32 picture of a small dialog window holding
// a folder, three colour swatches and two buttons, in 256 colours.
class IconFace {
public:
    static const QImage& image();

private:
    static QImage draw();
};

} // namespace Pendrix
