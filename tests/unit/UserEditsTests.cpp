/*
 * Drives undo, redo and the A/B comparison through the editor's own controls and checks the
 * parameters, the preset name and the button states that follow. An edit is announced with
 * touched, then the value changes, and a tick lets the history take it in as a step; the helpers
 * keep that order. Changes made without the announcement, such as a host's program change, are not
 * steps of their own. The later tests save the state and read it back, into a second processor or
 * the same one.
 */
#include "EditorFixture.h"

#include "state/StateFormat.h"
#include "state/StateNames.h"

namespace
{
// What a host hears of one parameter: its gestures and the values within them.
struct GestureLog : juce::AudioProcessorParameter::Listener
{
    void parameterValueChanged (int, float) override { ++values; }
    // The conditional yields one of the two counters itself, not a copy, so the increment lands in
    // begun or ended.
    void parameterGestureChanged (int, bool starting) override { ++(starting ? begun : ended); }
    int values = 0, begun = 0, ended = 0;
};

class UserEditsTest : public EditorFixture
{
protected:
    UserEdits& edits() { return processor.edits; }

    // The user changes a parameter through a control, as the editor hears it.
    void userSets (const char* parameterID, float value)
    {
        // The touch has to come before the value, as it does when a user grabs a control; the tick
        // then closes the edit.
        edits().touched (&part ("content"), false);
        setParameter (parameterID, value);
        tick();
    }

    // triggerClick only posts a message, so the button's action runs in deliverMessages. Ticking
    // before that would look at the state from before the click.
    void click (const juce::String& id)
    {
        edits().touched (&part (id), false);
        part<juce::Button> (id).triggerClick();
        deliverMessages();
        tick();
    }

    juce::Button& button (const juce::String& id) { return part<juce::Button> (id); }
};
} // namespace

TEST_F (UserEditsTest, UndoAndRedoWriteTheValuesAsTheHostsGesturesAndTheButtonsFollow)
{
    tick();
    EXPECT_FALSE (button ("undoButton").isEnabled());
    userSets (Param::feedback.id, 60.0f);
    EXPECT_TRUE (button ("undoButton").isEnabled());

    // The log is attached after the edit to 60, so it counts only what undo and redo send: one
    // gesture for the undo, a second for the redo.
    GestureLog log;
    auto* feedback = processor.parameters.getParameter (Param::feedback.id);
    feedback->addListener (&log);
    click ("undoButton");
    EXPECT_FLOAT_EQ (parameterValue (Param::feedback.id), 35.0f);
    EXPECT_EQ (log.begun, 1);
    EXPECT_EQ (log.ended, 1);
    EXPECT_FALSE (button ("undoButton").isEnabled());
    EXPECT_TRUE (button ("redoButton").isEnabled());

    click ("redoButton");
    EXPECT_FLOAT_EQ (parameterValue (Param::feedback.id), 60.0f);
    EXPECT_EQ (log.begun, 2);
    // The log lives on the stack and the parameter outlives it, so it must be taken off before the
    // test returns. An ASSERT above this line could return too early; the checks in between use
    // EXPECT.
    feedback->removeListener (&log);
}

TEST_F (UserEditsTest, APresetLoadIsUndoneWithItsNameAndAHostsProgramIsNoStep)
{
    tick();
    const auto before = processor.presetManager.getCurrentName();
    const auto feedbackBefore = parameterValue (Param::feedback.id);
    click ("nextPresetButton");
    ASSERT_NE (processor.presetManager.getCurrentName(), before);

    // No control was touched, so this counts as the host's doing. One undo must therefore go back
    // past it to the name and feedback from before the preset load, and leave nothing more to
    // undo.
    processor.setCurrentProgram (5);
    tick();
    edits().undo(); // the program is taken in: the preset load is what goes
    EXPECT_EQ (processor.presetManager.getCurrentName(), before);
    EXPECT_FLOAT_EQ (parameterValue (Param::feedback.id), feedbackBefore);
    EXPECT_FALSE (edits().canUndo());
}

TEST_F (UserEditsTest, SwitchingBetweenAAndBLoadsTheOtherSettingsKeepingBypass)
{
    tick();
    EXPECT_TRUE (button ("compareAButton").getToggleState());
    userSets (Param::mix.id, 40.0f); // A

    click ("compareBButton"); // a fresh instance has A = B
    EXPECT_TRUE (button ("compareBButton").getToggleState());
    EXPECT_FLOAT_EQ (parameterValue (Param::mix.id), 40.0f);
    userSets (Param::mix.id, 80.0f); // B
    // Bypass is switched on while B is in force, yet it must still be on after the change to A,
    // whose settings were left with it off.
    setParameter (Param::bypass.id, 1.0f);

    click ("compareAButton");
    EXPECT_FLOAT_EQ (parameterValue (Param::mix.id), 40.0f);
    EXPECT_FLOAT_EQ (parameterValue (Param::bypass.id), 1.0f) << "bypass stays as it is";
    click ("compareBButton");
    EXPECT_FLOAT_EQ (parameterValue (Param::mix.id), 80.0f);

    // A switch is a step: undone, A is in force again with its settings.
    click ("undoButton");
    EXPECT_TRUE (button ("compareAButton").getToggleState());
    EXPECT_FLOAT_EQ (parameterValue (Param::mix.id), 40.0f);

    // A copy too: the other letter takes the settings in force, and back.
    click ("compareCopyButton");
    // B held mix at 80 until the copy, so reading 40 here shows that the copy from A replaced it.
    click ("compareBButton");
    EXPECT_FLOAT_EQ (parameterValue (Param::mix.id), 40.0f);
}

TEST_F (UserEditsTest, BothSlotsAndTheLetterInForceComeBackWithTheStateWhichEarlierReadersReadAsTheSlotInForce)
{
    tick();
    userSets (Param::mix.id, 40.0f);
    click ("compareBButton");
    userSets (Param::mix.id, 80.0f);
    click ("nextPresetButton");
    const auto inForceName = processor.presetManager.getCurrentName();
    // Read after the preset load, because the preset may have moved mix away from the 80 set for
    // B.
    const auto inForceMix = parameterValue (Param::mix.id);

    juce::MemoryBlock blob;
    processor.getStateInformation (blob);

    SorvaneProcessor restored;
    restored.setStateInformation (blob.getData(), (int) blob.getSize());
    EXPECT_EQ (restored.edits.inForce(), CompareSlots::Letter::b);
    EXPECT_EQ (restored.presetManager.getCurrentName(), inForceName);
    EXPECT_FLOAT_EQ (restored.parameters.getRawParameterValue (Param::mix.id)->load(), inForceMix);
    // B came back in force, so one switch brings up A, and its mix of 40 shows that the slot not
    // in force was saved too.
    restored.edits.switchCompare();
    EXPECT_FLOAT_EQ (restored.parameters.getRawParameterValue (Param::mix.id)->load(), 40.0f);

    // The format's first readers take the parameters on the root and pass
    // by what else it holds: they hear the slot in force.
    const auto reading = StateFormat::readBlob (blob.getData(), (int) blob.getSize(), StateNames::root);
    ASSERT_EQ (reading.outcome, StateFormat::Outcome::read);
    EXPECT_EQ (reading.version, 1);
    EXPECT_EQ (reading.tree.getChildWithProperty (StateNames::id, Param::mix.id).getProperty (StateNames::value), juce::var (inForceMix));
    EXPECT_EQ (reading.tree.getProperty (StateNames::presetName).toString(), inForceName);
}

TEST_F (UserEditsTest, ARestoredStateStartsAFreshHistory)
{
    tick();
    userSets (Param::mix.id, 40.0f);
    ASSERT_TRUE (edits().canUndo());

    juce::MemoryBlock blob;
    processor.getStateInformation (blob);
    // The processor gets its own state back, so no setting differs; the edit that could be undone
    // a moment ago must be gone all the same.
    processor.setStateInformation (blob.getData(), (int) blob.getSize());
    tick();
    EXPECT_FALSE (edits().canUndo());
}

TEST_F (UserEditsTest, CtrlZAndCtrlShiftZOnAFocusedControlUndoAndRedo)
{
    tick();
    auto& keys = content().keys();
    // A stub answers for the host and accepts whatever key it is handed.
    keys.passToHost = [] (const juce::KeyPress&)
    { return true; };
    auto& knob = part ("feedbackKnob");
    // Both presses come before the next tick, so they join into one step and a single Ctrl+Z goes
    // back to 35.
    keys.keyPressed (juce::KeyPress (juce::KeyPress::upKey), &knob);
    keys.keyPressed (juce::KeyPress (juce::KeyPress::upKey), &knob);
    tick();
    ASSERT_GT (parameterValue (Param::feedback.id), 36.0f);

    keys.keyPressed (juce::KeyPress ('z', juce::ModifierKeys::ctrlModifier, 0), &knob);
    EXPECT_FLOAT_EQ (parameterValue (Param::feedback.id), 35.0f) << "two arrow keys, one step";
    keys.keyPressed (juce::KeyPress ('z', juce::ModifierKeys::ctrlModifier | juce::ModifierKeys::shiftModifier, 0), &knob);
    EXPECT_GT (parameterValue (Param::feedback.id), 36.0f);
    keys.keyPressed (juce::KeyPress ('z', juce::ModifierKeys::ctrlModifier, 0), &knob);
    // Ctrl+Y is a second way to redo, checked after another undo so that there is something to
    // bring back.
    keys.keyPressed (juce::KeyPress ('y', juce::ModifierKeys::ctrlModifier, 0), &knob);
    EXPECT_GT (parameterValue (Param::feedback.id), 36.0f);
}
