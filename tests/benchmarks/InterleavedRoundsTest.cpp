/*
 * Checks three things. The first is how TimingSamples takes medians. The second is the order in
 * which InterleavedRounds calls its prepare step and its two timed sides. The third is how
 * UpdateFigures turns the two sides' samples into a ratio. ScriptedSides hands back fixed timings
 * and logs one letter per step, so a whole run's call order can be compared as a single string.
 */
#include "InterleavedRounds.h"
#include "UpdateFigures.h"

#include <gtest/gtest.h>

namespace Tasquel::Bench {
namespace {

TEST(TimingSamples, MedianIsTheMiddleOfTheSortedValues)
{
    // An empty list gives 0. An even count averages the two middle values: {4, 1, 3, 2} sorts to
    // 1, 2, 3, 4, giving (2 + 3) / 2 = 2.5.
    const struct {
        QList<double> values;
        double median;
    } cases[] = {
        {{}, 0},
        {{7}, 7},
        {{3, 1, 2}, 2},
        {{4, 1, 3, 2}, 2.5},
        {{1, 1000, 2}, 2},  // one disturbed round does not move it
        {{5, 5, 1, 5}, 5},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(TimingSamples::median(c.values), c.median)
            << testing::PrintToString(std::vector<double>(c.values.begin(), c.values.end()));
}

// Wall and CPU times are sorted separately. Wall sorts to 10, 20, 30 with median 20. CPU sorts to
// 100, 200, 300 with median 200.
TEST(TimingSamples, WallAndCpuHaveMediansOfTheirOwn)
{
    TimingSamples samples;
    samples.add({10, 300});
    samples.add({30, 100});
    samples.add({20, 200});
    EXPECT_EQ(samples.count(), 3);
    EXPECT_DOUBLE_EQ(samples.medianWallMs(), 20);
    EXPECT_DOUBLE_EQ(samples.medianCpuMs(), 200);
}

// Each side's timings are handed out in turn; the log shows the order of the
// steps: P prepare, O ours, R replay.
class ScriptedSides {
public:
    ScriptedSides(QList<double> ours, QList<double> replay) : ours_(std::move(ours)), replay_(std::move(replay)) {}

    InterleavedRounds rounds()
    {
        // The lambdas capture this, so the ScriptedSides must outlive the InterleavedRounds it
        // returns.
        return InterleavedRounds([this] { log += u'P'; }, [this] { return next(u'O', ours_); },
                                 [this] { return next(u'R', replay_); });
    }

    QString log;

private:
    // Each call consumes the front timing, so each list needs at least one entry per round. The
    // CPU part is always 0.
    Timing next(QChar step, QList<double>& timings)
    {
        log += step;
        return {timings.takeFirst(), 0};
    }

    QList<double> ours_;
    QList<double> replay_;
};

TEST(InterleavedRounds, AlternatesWhichSideGoesFirstAndPreparesBeforeEveryRun)
{
    ScriptedSides sides({1, 2, 3, 4}, {1, 2, 3, 4});
    InterleavedRounds rounds = sides.rounds();
    rounds.run(4);
    // Rounds one and three run ours first and rounds two and four run the replay first. A P comes
    // before every timed run, so each round logs two of them.
    EXPECT_EQ(sides.log, QStringLiteral("POPR" "PRPO" "POPR" "PRPO"));
    EXPECT_EQ(rounds.ours().count(), 4);
    EXPECT_EQ(rounds.replay().count(), 4);
}

TEST(InterleavedRounds, OneRoundRunsOursBeforeTheReplayOfWhatItSent)
{
    ScriptedSides sides({1}, {1});
    InterleavedRounds rounds = sides.rounds();
    rounds.run(1);
    EXPECT_EQ(sides.log, QStringLiteral("POPR"));
}

TEST(InterleavedRounds, RatioIsOfTheMediansOfEachSideNotOfTheRounds)
{
    // Round by round the ratios are 2, 0.6 and 0.5 (median 0.6); the medians
    // of the sides are 20 and 40.
    ScriptedSides sides({10, 30, 20}, {5, 50, 40});
    InterleavedRounds rounds = sides.rounds();
    rounds.run(3);
    UpdateFigures figures;
    figures.ours = rounds.ours();
    figures.replay = rounds.replay();
    EXPECT_DOUBLE_EQ(figures.ours.medianWallMs(), 20);
    EXPECT_DOUBLE_EQ(figures.replay.medianWallMs(), 40);
    EXPECT_DOUBLE_EQ(figures.ratio(), 0.5);
}

// Without replay samples the expected ratio is 0, not a quotient with an empty side.
TEST(InterleavedRounds, NoReplayGivesNoRatio)
{
    UpdateFigures figures;
    figures.ours.add({10, 5});
    EXPECT_DOUBLE_EQ(figures.ratio(), 0);
}

} // namespace
} // namespace Tasquel::Bench
