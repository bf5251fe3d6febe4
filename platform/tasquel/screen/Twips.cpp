/*
 * Converts twips to and from pixels at the primary screen's logical resolution, or at 96 without a
 * screen, where 1440 twips give 96 pixels.
 */
#include "platform/tasquel/screen/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace Tasquel {

double Twips::dotsPerInch()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInch() : 96.0;
}

int Twips::toPixels(double twips)
{
    return int(std::lround(twips * dotsPerInch() / 1440.0));
}

float Twips::fromPixels(int pixels)
{
    return float(pixels * 1440.0 / dotsPerInch());
}

} // namespace Tasquel
