#pragma once

namespace Tasquel {

// Twips are 1/1440 inch, the unit of every stored window position and size;
// they map to pixels through the screen's logical resolution.
class Twips {
public:
    static double dotsPerInch();
    static int toPixels(double twips);
    static float fromPixels(int pixels);
};

} // namespace Tasquel
