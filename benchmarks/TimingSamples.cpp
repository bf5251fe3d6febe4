/*
 * Keeps wall and processor times of each round in two parallel lists, reduced to medians on
 * request.
 */
#include "TimingSamples.h"

#include <algorithm>

namespace Tasquel::Bench {

void TimingSamples::add(const Timing& timing)
{
    wallMs_.append(timing.wallMs);
    cpuMs_.append(timing.cpuMs);
}

double TimingSamples::median(QList<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    // [4,1,3,2] sorts to [1,2,3,4]; middle 2 gives (2+3)/2 = 2.5.
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace Tasquel::Bench
