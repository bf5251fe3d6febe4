#pragma once

#include <QRect>

namespace Orvelin {

// Design places and sizes are in twips (1/1440 inch); a window shows them in
// pixels through its screen's logical resolution, across and down apart.
class TwipsScale {
public:
    TwipsScale(double dotsPerInchAcross, double dotsPerInchDown);

    int across(int twips) const;
    int down(int twips) const;
    QSize size(const QSize& twips) const;
    QRect rect(const QRect& twips) const;

    bool operator==(const TwipsScale&) const = default;

private:
    double dotsPerInchAcross_;
    double dotsPerInchDown_;
};

} // namespace Orvelin
