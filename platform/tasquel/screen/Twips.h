#pragma once

#include "tasquel/TasquelExport.h"

namespace Tasquel {

// Twips are 1/1440 inch, the unit of every stored window position and size;
// they map to pixels through the screen's logical resolution.
class TASQUEL_EXPORT Twips {
public:
    static double dotsPerInch();
    static int toPixels(double twips);
    static float fromPixels(int pixels);
};

} // namespace Tasquel
