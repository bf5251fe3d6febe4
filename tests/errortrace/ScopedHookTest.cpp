#include "tasquel/ErrorDialogPresenter.h"
#include "tasquel/ErrorPresenter.h"
#include "tasquel/ScopedHook.h"

#include "tests/fixtures/ScriptedPresenter.h"

#include <gtest/gtest.h>
#include <memory>

namespace Tasquel {

namespace {

struct Probe {
    int id;
};

// A slot of its own, so that the rule is seen apart from any service.
class ScopedHookTest : public ::testing::Test {
protected:
    ScopedHook<Probe> install(int id) { return {slot, std::make_shared<Probe>(Probe{id})}; }
    // The id of the probe in place; 0 for none.
    int current() const { return slot.current() ? slot.current()->id : 0; }

    ScopedHook<Probe>::Slot slot;
};

TEST_F(ScopedHookTest, PutsBackWhatWasThereBeforeWhenItGoes)
{
    EXPECT_EQ(current(), 0);
    {
        const auto first = install(1);
        EXPECT_EQ(current(), 1);
        {
            const auto second = install(2);
            EXPECT_EQ(current(), 2);
        }
        EXPECT_EQ(current(), 1);
    }
    EXPECT_EQ(current(), 0);
}

// Whatever order the hooks go in, the newest one still in place is current,
// and none that has gone comes back.
TEST_F(ScopedHookTest, AHookThatGoesOutOfOrderTakesOnlyItselfOut)
{
    const struct {
        const char* label;
        int releases[3];
        int currentAfter[3];
    } cases[] = {
        {"newest first", {3, 2, 1}, {2, 1, 0}},
        {"oldest first", {1, 2, 3}, {3, 3, 0}},
        {"middle first", {2, 3, 1}, {3, 1, 0}},
        {"middle last", {1, 3, 2}, {3, 2, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ScopedHook<Probe> hooks[] = {install(1), install(2), install(3)};
        for (int i = 0; i < 3; ++i) {
            hooks[c.releases[i] - 1].release();
            EXPECT_EQ(current(), c.currentAfter[i]) << "after releasing " << c.releases[i];
        }
    }
}

TEST_F(ScopedHookTest, AMovedFromHookPutsBackNothing)
{
    auto outer = install(1);
    {
        auto moved = install(2);
        ScopedHook<Probe> kept = std::move(moved);
        moved.release();
        EXPECT_EQ(current(), 2);
        {
            // Taking another hook's place lets go of the one held.
            ScopedHook<Probe> other = install(3);
            kept = std::move(other);
            EXPECT_EQ(current(), 3);
        }
        EXPECT_EQ(current(), 3);
    }
    EXPECT_EQ(current(), 1);
    ScopedHook<Probe> empty;
    empty.release();
    EXPECT_EQ(current(), 1);
}

TEST_F(ScopedHookTest, TheServiceIsLetGoWithItsHook)
{
    auto probe = std::make_shared<Probe>(Probe{7});
    const std::weak_ptr<Probe> watched = probe;
    {
        const ScopedHook<Probe> hook(slot, std::move(probe));
        EXPECT_EQ(current(), 7);
    }
    EXPECT_TRUE(watched.expired());
}

// Null brings back the library's default for as long as its hook lives.
TEST(ServiceHooks, InstallingNullShowsTheDefaultMeanwhile)
{
    const auto presenter = std::make_shared<ScriptedPresenter>();
    const auto scripted = ErrorPresenter::install(presenter);
    {
        const auto none = ErrorPresenter::install(nullptr);
        EXPECT_NE(dynamic_cast<ErrorDialogPresenter*>(&ErrorPresenter::current()), nullptr);
    }
    EXPECT_EQ(&ErrorPresenter::current(), presenter.get());
}

} // namespace

} // namespace Tasquel
