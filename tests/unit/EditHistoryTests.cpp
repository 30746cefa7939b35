/*
 * Checks the undo history against a plain settings struct instead of a processor. The history
 * reads the settings through one callback and writes them through another, which also logs each
 * value written. A user's edit is announced with userTouched, then made, then ticked, while a
 * host's change is only made and ticked. Time is a number the fixture moves forward, so the tests
 * need no waiting.
 */
#include "state/EditHistory.h"
#include "state/EditableSettings.h"

#include <gtest/gtest.h>

namespace
{
// Three parameters and a preset name, changed by "the user" or "the host".
class EditHistoryTest : public ::testing::Test
{
protected:
    EditableSettings settings { { 0.0f, 0.0f, 0.0f }, "Init", false };
    std::vector<std::pair<size_t, float>> written;
    // The first callback returns a copy of the settings, so a state taken earlier does not change
    // with later edits.
    EditHistory<EditableSettings> history { [this]
                                            { return settings; },
                                            [this] (const EditableSettings& to, const EditableSettings& from)
                                            {
                                                // Only values that differ between the two states are
                                                // written. Going from { 1, 5, 2 } to { 1, 5, 0 }
                                                // touches parameter 2 alone and leaves whatever the
                                                // others hold by now.
                                                for (size_t i = 0; i < to.values.size(); ++i)
                                                    if (to.values[i] != from.values[i])
                                                    {
                                                        settings.values[i] = to.values[i];
                                                        written.emplace_back (i, to.values[i]);
                                                    }
                                                settings.presetName = to.presetName;
                                                settings.isUserPreset = to.isUserPreset;
                                            } };
    double now = 0.0;
    // Only the addresses of these two matter: they tell one control from another, and their values
    // are never read.
    const int knobA = 0, knobB = 0;

    // The touch comes before the change, so the history hears of the edit while the old value is
    // still in place. Without a control, the address of settings stands in for one, the same for
    // each such call.
    void userSets (size_t index, float value, const void* control = nullptr, bool burst = false)
    {
        history.userTouched (control != nullptr ? control : &settings, burst, now);
        settings.values[index] = value;
        tickAfter (40.0);
    }

    // No touch is announced, which is all that sets a host's change apart from a user's.
    void hostSets (size_t index, float value)
    {
        settings.values[index] = value;
        tickAfter (40.0);
    }

    void tickAfter (double ms, bool editGoesOn = false)
    {
        now += ms;
        history.tick (editGoesOn, now);
    }

    // Counts the steps by undoing them, so the settings are left as they were before the oldest
    // step still kept.
    int undoAll()
    {
        int steps = 0;
        for (; history.canUndo(); ++steps)
            history.undo();
        return steps;
    }
};
} // namespace

TEST_F (EditHistoryTest, TheUsersChangesAreStepsAndTheHostsAreNot)
{
    userSets (0, 1.0f);
    hostSets (1, 5.0f); // automation
    userSets (2, 2.0f);
    hostSets (0, 7.0f); // after the user's edit of the same parameter

    EXPECT_EQ (undoAll(), 2);
    // Each undo writes back only what its step changed: the host's value of
    // parameter 1 stays, and the first step returns parameter 0 to where it was.
    EXPECT_EQ (settings.values, (std::vector<float> { 0.0f, 5.0f, 0.0f }));
    // The newest step is undone first: parameter 2 goes back to 0, then parameter 0, which the
    // host had moved to 7, goes back to 0 as well. Parameter 1 is not written at all.
    EXPECT_EQ (written, (std::vector<std::pair<size_t, float>> { { 2, 0.0f }, { 0, 0.0f } }));

    history.redo();
    history.redo();
    // Redo brings back the user's 1.0 for parameter 0, not the 7.0 the host set afterwards.
    EXPECT_EQ (settings.values, (std::vector<float> { 1.0f, 5.0f, 2.0f }));
    EXPECT_FALSE (history.canRedo());
}

TEST_F (EditHistoryTest, ADragIsOneStepAndAPresetNameComesBackWithItsValues)
{
    history.userTouched (&knobA, false, now);
    for (float value : { 0.2f, 0.4f, 0.6f })
    {
        settings.values[0] = value;
        tickAfter (40.0, true); // the mouse is still down
    }
    // The name changes before the tick that ends the drag, so it belongs to the same step, and
    // undoing that step brings back "Init" together with the zeros.
    settings.presetName = "Custom";
    tickAfter (40.0);

    history.userTouched (&knobB, false, now);
    // All three values and the name change under one touch, so a single undo has to return the
    // lot.
    settings = { { 0.5f, 0.5f, 0.5f }, "Dub Wide", false }; // a preset load
    tickAfter (40.0);

    history.undo();
    EXPECT_EQ (settings, (EditableSettings { { 0.6f, 0.0f, 0.0f }, "Custom", false }));
    history.undo();
    EXPECT_EQ (settings, (EditableSettings { { 0.0f, 0.0f, 0.0f }, "Init", false }));
    EXPECT_FALSE (history.canUndo());
}

TEST_F (EditHistoryTest, ABurstOfTurnsOnOneControlIsOneStep)
{
    struct Case
    {
        const char* rule;
        bool secondOnTheSameControl, burst;
        double gapMs;
        int steps;
    };
    // The gap adds to the 40 ms that userSets already lets pass, so 100 ms here puts the second
    // touch 140 ms after the first.
    const Case cases[] = {
        { "turns in a burst", true, true, 100.0, 1 },
        { "a pause ends the burst", true, true, EditHistory<EditableSettings>::burstMs + 100.0, 2 },
        { "another control starts a step", false, true, 100.0, 2 },
        { "clicks are a step each", true, false, 100.0, 2 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.rule);
        history.clear();
        // Each turn adds 1 to the current value, so it is a real change whatever the case before
        // left behind.
        userSets (0, settings.values[0] + 1.0f, &knobA, c.burst);
        now += c.gapMs;
        userSets (0, settings.values[0] + 1.0f, c.secondOnTheSameControl ? &knobA : &knobB, c.burst);
        EXPECT_EQ (undoAll(), c.steps);
    }
}

TEST_F (EditHistoryTest, ANewEditDropsTheRedoneStepsAndClearingForgetsAll)
{
    userSets (0, 1.0f);
    userSets (0, 2.0f);
    history.undo();
    ASSERT_TRUE (history.canRedo());
    // This edit is made while a step waits to be redone; that step must go, while the first edit
    // and this one can still be undone.
    userSets (1, 3.0f);
    EXPECT_FALSE (history.canRedo());
    EXPECT_TRUE (history.canUndo());

    history.clear();
    EXPECT_FALSE (history.canUndo());
    EXPECT_FALSE (history.canRedo());
}

TEST_F (EditHistoryTest, AnEditNotYetTickedIsUndoneFirst)
{
    userSets (0, 1.0f);
    history.userTouched (&knobA, false, now);
    settings.values[1] = 4.0f; // Ctrl+Z before the next tick
    // The untouched 1.0 of parameter 0 shows that this undo took back the pending 4.0 and not the
    // finished step before it.
    history.undo();
    EXPECT_EQ (settings.values, (std::vector<float> { 1.0f, 0.0f, 0.0f }));
}

TEST_F (EditHistoryTest, KeepsTheNewestStepsUpToItsCapacity)
{
    for (size_t i = 0; i < EditHistory<EditableSettings>::capacity + 20; ++i)
        userSets (0, (float) (i + 1));
    // The values run from 1 to capacity + 20 and the oldest 20 steps are dropped, so undoing all
    // that remain ends at 20 and not at 0.
    EXPECT_EQ (undoAll(), (int) EditHistory<EditableSettings>::capacity);
    EXPECT_EQ (settings.values[0], 20.0f);
}
