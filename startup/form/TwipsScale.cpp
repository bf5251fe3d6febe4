#include "startup/form/TwipsScale.h"

#include <cmath>

namespace Orvelin {

namespace {

constexpr double TwipsPerInch = 1440.0;

int scaled(int twips, double dotsPerInch)
{
    return int(std::lround(twips * dotsPerInch / TwipsPerInch));
}

} // namespace

TwipsScale::TwipsScale(double dotsPerInchAcross, double dotsPerInchDown)
    : dotsPerInchAcross_(dotsPerInchAcross), dotsPerInchDown_(dotsPerInchDown)
{
}

int TwipsScale::across(int twips) const
{
    return scaled(twips, dotsPerInchAcross_);
}

int TwipsScale::down(int twips) const
{
    return scaled(twips, dotsPerInchDown_);
}

QSize TwipsScale::size(const QSize& twips) const
{
    return {across(twips.width()), down(twips.height())};
}

// Both corners are scaled, not the size, so that neighbours designed edge to
// edge stay edge to edge whatever the rounding.
QRect TwipsScale::rect(const QRect& twips) const
{
    const QPoint topLeft(across(twips.left()), down(twips.top()));
    const QPoint farCorner(across(twips.left() + twips.width()), down(twips.top() + twips.height()));
    return {topLeft, QSize(farCorner.x() - topLeft.x(), farCorner.y() - topLeft.y())};
}

} // namespace Orvelin
