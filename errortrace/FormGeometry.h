#pragma once

#include <QString>

class QWidget;

namespace Tasquel {

// Keeps a window's place, size and state per user, under the folder of the
// library as the application name and the window's name as the section.
// Positions and sizes are stored in twips, as texts of single-precision
// numbers in the user's locale.
class FormGeometry {
public:
    // Stores the outer geometry (frame included) of the normal window: a
    // maximised or minimised window stores its last normal place and size,
    // and is set back to normal.
    static void NKGuardarParametrosForma(QWidget*& frm);
    // Restores place and state, and the size too when bTamano is true (and
    // the window is not maximised). Missing keys keep the current values.
    // A window not framed yet gets the stored outer size once it is.
    static void NKObtenerParametrosForma(QWidget*& frm, bool& bTamano);

    static QString applicationName();
};

} // namespace Tasquel
