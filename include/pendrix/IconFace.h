#pragma once

#include "pendrix/PendrixExport.h"

#include <QImage>

namespace Pendrix {

// The control's face: a 32 by 32 picture of a small dialog window holding
// a folder, three colour swatches and two buttons, in 256 colours. The
// control paints it on its form; form designers show it in their tool box.
class PENDRIX_EXPORT IconFace {
public:
    // Drawn once, on first use.
    static const QImage& image();

private:
    static QImage draw();
};

} // namespace Pendrix
