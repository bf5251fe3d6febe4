/*
 * Runs two timed sides alternately, restoring the state before each, and keeps each side's timings
 * apart. run pairs the sides in every round and swaps their order on odd rounds; runSide calls
 * prepare_ before each side.
 */
#include "InterleavedRounds.h"

namespace Tasquel::Bench {

InterleavedRounds::InterleavedRounds(Prepare prepare, Side ours, Side replay)
    : prepare_(std::move(prepare)), oursSide_(std::move(ours)), replaySide_(std::move(replay))
{
}

void InterleavedRounds::run(int rounds)
{
    for (int round = 0; round < rounds; ++round) {
        // Three rounds run ours, replay; replay, ours; ours, replay.
        if (round % 2 == 0) {
            runSide(oursSide_, ours_);
            runSide(replaySide_, replay_);
        } else {
            runSide(replaySide_, replay_);
            runSide(oursSide_, ours_);
        }
    }
}

void InterleavedRounds::runSide(const Side& side, TimingSamples& samples)
{
    prepare_();
    samples.add(side());
}

} // namespace Tasquel::Bench
