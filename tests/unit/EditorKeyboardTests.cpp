/*
 * Checks how the editor's controls answer the keyboard: the Tab order, the steps a knob takes, the
 * keys left to the host, and the focus ring. One group hands keys straight to ControlKeys and
 * records what would go to the host, so it needs no window. The other opens the editor on a
 * display, because real focus exists only there, and is skipped without one.
 */
#include "WindowTestSupport.h"

#include "EditorFixture.h"

#include <vector>

namespace
{
const juce::KeyPress up { juce::KeyPress::upKey };
const juce::KeyPress down { juce::KeyPress::downKey };
const juce::KeyPress space { juce::KeyPress::spaceKey };
const juce::KeyPress enter { juce::KeyPress::returnKey };
const juce::KeyPress escape { juce::KeyPress::escapeKey };
const juce::KeyPress tab { juce::KeyPress::tabKey };
// The last argument, 0, means that no text character is given with the key.
const juce::KeyPress shiftTab { juce::KeyPress::tabKey, juce::ModifierKeys::shiftModifier, 0 };

juce::KeyPress withShift (int keyCode)
{
    return { keyCode, juce::ModifierKeys::shiftModifier, 0 };
}

juce::KeyPress withCtrl (int keyCode)
{
    return { keyCode, juce::ModifierKeys::ctrlModifier, 0 };
}
} // namespace

// Base of both groups. It leaves the callbacks of ControlKeys as the editor set them, so the tests
// in a window run the real ones.
class ControlKeysFixture : public EditorFixture
{
protected:
    ControlKeys& keys() { return content().keys(); }

    // Calls the key handler directly with the control as the key's origin, so the control need not
    // have the focus. The result tells whether the key was taken.
    bool press (const juce::KeyPress& key, const juce::String& controlID) { return keys().keyPressed (key, &part (controlID)); }
};

// The keys alone, with the host's side recorded.
class EditorKeyboard : public ControlKeysFixture
{
protected:
    void SetUp() override
    {
        // Returning true plays a host that accepts the key; the recorded list shows which keys got
        // this far.
        keys().passToHost = [this] (const juce::KeyPress& key)
        {
            passedToHost.push_back (key);
            return true;
        };
        keys().releaseKeyboard = [this]
        { ++releases; };
    }

    std::vector<juce::KeyPress> passedToHost;
    int releases = 0;
};

TEST_F (EditorKeyboard, TabWalksTheControlsInReadingOrder)
{
    const juce::StringArray readingOrder { "prevPresetButton", "presetBox", "nextPresetButton", "saveButton", "deleteButton", "resetButton", "syncButton", "modeBox", "tapButton", "timeChangeBox", "freezeButton", "timeKnob", "divisionKnob", "feedbackKnob", "mixKnob", "toneKnob", "lowCutKnob", "saturationKnob", "modDepthKnob", "modRateKnob", "duckSourceBox", "duckAmountKnob", "duckAttackKnob", "duckReleaseKnob", "duckSensKnob", "outputKnob", "undoButton", "redoButton", "compareAButton", "compareBButton", "compareCopyButton", "zoomControl" };
    juce::StringArray walked;
    for (auto* control : keys().controls())
    {
        walked.add (control->getComponentID());
        // A disabled control stays in the list, so it is excused from wanting the focus.
        EXPECT_TRUE (control->getWantsKeyboardFocus() || ! control->isEnabled()) << control->getComponentID();
    }
    // Comparing the whole list catches a control that is missing, added or out of place.
    EXPECT_EQ (walked, readingOrder);
}

TEST_F (EditorKeyboard, AFocusedKnobMovesByAShareOfItsTravel)
{
    struct Case
    {
        const char* knob;
        const char* parameterID;
        float start;
        juce::KeyPress key;
        float expected;
    };
    // An arrow on FEEDBACK moves 1 % of 95, so 35 becomes 35.95; with Shift it moves 0.095, to
    // about 35.1, and a page moves 9.5, to 44.5. On DIVISION, 1 % of the travel would be less than
    // a step, so 3 becomes 4 even with Shift.
    const Case cases[] = {
        // FEEDBACK runs 0 to 95 %: 1 % of that on an arrow, a tenth with Shift, ten on a page.
        { "feedbackKnob", Param::feedback.id, 35.0f, up, 35.95f },
        { "feedbackKnob", Param::feedback.id, 35.0f, juce::KeyPress (juce::KeyPress::rightKey), 35.95f },
        { "feedbackKnob", Param::feedback.id, 35.0f, down, 34.05f },
        { "feedbackKnob", Param::feedback.id, 35.0f, withShift (juce::KeyPress::upKey), 35.1f },
        { "feedbackKnob", Param::feedback.id, 35.0f, juce::KeyPress (juce::KeyPress::pageUpKey), 44.5f },
        { "feedbackKnob", Param::feedback.id, 35.0f, juce::KeyPress (juce::KeyPress::pageDownKey), 25.5f },
        { "feedbackKnob", Param::feedback.id, 35.0f, juce::KeyPress (juce::KeyPress::homeKey), 0.0f },
        { "feedbackKnob", Param::feedback.id, 35.0f, juce::KeyPress (juce::KeyPress::endKey), 95.0f },
        { "feedbackKnob", Param::feedback.id, 95.0f, up, 95.0f },
        // A stepped knob moves by at least one of its steps.
        { "divisionKnob", Param::division.id, 3.0f, up, 4.0f },
        { "divisionKnob", Param::division.id, 3.0f, down, 2.0f },
        { "divisionKnob", Param::division.id, 3.0f, withShift (juce::KeyPress::upKey), 4.0f },
        { "divisionKnob", Param::division.id, 3.0f, juce::KeyPress (juce::KeyPress::endKey), 7.0f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.knob) + " from " + juce::String (c.start) + " on " + c.key.getTextDescription());
        // Each case sets its own start, so no case depends on where the one before left the knob.
        setParameter (c.parameterID, c.start);
        EXPECT_TRUE (press (c.key, c.knob));
        // The tolerance is smaller than the smallest step: a Shift press that did nothing would
        // leave 35.0, which is 0.1 away from 35.1, and fail.
        EXPECT_NEAR (parameterValue (c.parameterID), c.expected, 0.06f);
    }
    // Keys a knob uses must not reach the host as well, not even the arrow that finds FEEDBACK
    // already at its top.
    EXPECT_TRUE (passedToHost.empty());
}

TEST_F (EditorKeyboard, KeysAControlHasNoUseForGoToTheHostAndChangeNothing)
{
    struct Case
    {
        const char* control;
        juce::KeyPress key;
    };
    const Case cases[] = {
        { "syncButton", space }, // Space is the host's transport, whatever has the focus
        { "tapButton", space },
        { "freezeButton", space },
        { "presetBox", up }, // a stray arrow never loads another preset
        { "presetBox", down },
        { "modeBox", down },
        { "feedbackKnob", space },
        { "feedbackKnob", withCtrl ('S') }, // the host's save
        { "feedbackKnob", withCtrl (juce::KeyPress::upKey) },
        { "zoomControl", juce::KeyPress ('a') },
    };

    // These are noted before any key is pressed and compared after the last one.
    const auto presetBefore = processor.presetManager.getCurrentName();
    const auto syncBefore = parameterValue (Param::sync.id);
    const auto modeBefore = parameterValue (Param::mode.id);
    const auto feedbackBefore = parameterValue (Param::feedback.id);

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.control) + " " + c.key.getTextDescription());
        // Emptied for each case, so the count of one below belongs to this key alone and also
        // catches a key passed on twice.
        passedToHost.clear();
        EXPECT_TRUE (press (c.key, c.control));
        // A click or a preset change might only have been posted, so the messages run before
        // anything is compared.
        deliverMessages();
        ASSERT_EQ (passedToHost.size(), 1u);
        EXPECT_EQ (passedToHost.front(), c.key);
    }

    EXPECT_EQ (processor.presetManager.getCurrentName(), presetBefore);
    EXPECT_EQ (parameterValue (Param::sync.id), syncBefore);
    EXPECT_EQ (parameterValue (Param::mode.id), modeBefore);
    EXPECT_EQ (parameterValue (Param::feedback.id), feedbackBefore);
}

TEST_F (EditorKeyboard, EnterPressesAFocusedButtonAndEscapeHandsTheKeyboardBack)
{
    // The test asks only that SYNC changes, so it holds whichever way SYNC starts.
    const auto syncBefore = parameterValue (Param::sync.id);
    EXPECT_TRUE (press (enter, "syncButton"));
    deliverMessages();
    EXPECT_NE (parameterValue (Param::sync.id), syncBefore);

    EXPECT_TRUE (press (escape, "feedbackKnob"));
    // Escape gives the keyboard back once and is not also sent to the host as a key.
    EXPECT_EQ (releases, 1);
    EXPECT_TRUE (passedToHost.empty());
}

//==============================================================================
// Focus needs a window on a display.
class EditorKeyboardInAWindow : public ControlKeysFixture
{
protected:
    void SetUp() override
    {
        if (const auto reason = WindowTest::whyNoWindows(); reason.isNotEmpty())
            GTEST_SKIP() << reason;
        editor.addToDesktop (0);
        editor.setVisible (true);
        // The window appears asynchronously, so messages run before a test asks for the focus.
        deliverMessages (100);
    }

    void TearDown() override
    {
        // TearDown also runs after a skipped SetUp, when the editor was never put on the desktop.
        if (editor.isOnDesktop())
            editor.removeFromDesktop();
    }

    juce::String focusedID() const
    {
        auto* focused = juce::Component::getCurrentlyFocusedComponent();
        return focused != nullptr ? focused->getComponentID() : "<nothing>";
    }

    juce::Component& ring()
    {
        for (auto* child : content().getChildren())
            if (dynamic_cast<FocusRing*> (child) != nullptr)
                return *child;
        // A missing ring is recorded as a failure, and the content is returned so that the caller
        // still has a valid component.
        ADD_FAILURE() << "no focus ring";
        return content();
    }
};

TEST_F (EditorKeyboardInAWindow, OpeningTheEditorFocusesNoControl)
{
    // Asking for focus on the editor as a whole must not pass it on to one of the controls inside.
    editor.grabKeyboardFocus();
    deliverMessages();
    EXPECT_EQ (focusedID(), "<nothing>");
    EXPECT_FALSE (ring().isVisible());
}

TEST_F (EditorKeyboardInAWindow, TabAndShiftTabWalkRoundSkippingWhatIsDisabled)
{
    // zoomControl is the last in the reading order and prevPresetButton the first, so Tab and
    // Shift+Tab are both tried across the ends of the list.
    ASSERT_TRUE (WindowTest::focus (part ("zoomControl")));
    press (tab, "zoomControl");
    EXPECT_EQ (focusedID(), "prevPresetButton") << "round from the last to the first";
    press (shiftTab, "prevPresetButton");
    EXPECT_EQ (focusedID(), "zoomControl");

    // Synced, TIME is disabled and Tab passes it by.
    setParameter (Param::sync.id, 1.0f);
    // TIME has to be disabled before Tab is pressed, so the controls are brought up to date here.
    // It stands between FREEZE and DIVISION in the reading order, so the focus must jump over it.
    content().refreshControls();
    ASSERT_TRUE (WindowTest::focus (part ("freezeButton")));
    press (tab, "freezeButton");
    EXPECT_EQ (focusedID(), "divisionKnob");
}

TEST_F (EditorKeyboardInAWindow, TheFocusedControlWearsTheRingUntilEscape)
{
    ASSERT_TRUE (WindowTest::focus (part ("feedbackKnob")));
    deliverMessages();
    ASSERT_TRUE (ring().isVisible());
    EXPECT_TRUE (ring().getBounds().contains (boundsInEditor ("feedbackKnob"))) << ring().getBounds().toString();

    // The real release callback is in place here, so Escape has to take the focus away, and the
    // ring has to go with it.
    press (escape, "feedbackKnob");
    deliverMessages();
    EXPECT_EQ (focusedID(), "<nothing>");
    EXPECT_FALSE (ring().isVisible());
}
