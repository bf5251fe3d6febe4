#pragma once

#include "TimingSamples.h"

#include <functional>

namespace Tasquel::Bench {

// Times our run and the replay of the same work alternately, round after
// round, each from the same starting state. Alternating spreads slow spells
// of a shared machine over both sides instead of one, and swapping which
// side goes first keeps either from always inheriting the other's
// after-effects (a server still writing, warm caches).
class InterleavedRounds {
public:
    using Prepare = std::function<void()>;
    using Side = std::function<Timing()>;

    // `prepare` brings the state back before every run of either side.
    InterleavedRounds(Prepare prepare, Side ours, Side replay);

    // Round 0 runs ours first, since the replay repeats what ours sent; then
    // the order alternates.
    void run(int rounds);

    const TimingSamples& ours() const { return ours_; }
    const TimingSamples& replay() const { return replay_; }

private:
    void runSide(const Side& side, TimingSamples& samples);

    Prepare prepare_;
    Side oursSide_;
    Side replaySide_;
    TimingSamples ours_;
    TimingSamples replay_;
};

} // namespace Tasquel::Bench
