#pragma once

namespace Tasquel::Bench {

// What one timed run took: wall time, and the processor time of the process
// that did the work (zero where it could not be measured).
class Timing {
public:
    double wallMs = 0;
    double cpuMs = 0;
};

} // namespace Tasquel::Bench
