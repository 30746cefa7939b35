/*
 * Drives the editor through a real desktop window at several zooms. Mouse and wheel events are
 * handed to the window's peer at positions converted from the target component, so they pass
 * through the same scaling and hit-testing as a user's. The tests then look at what the events
 * caused: changed parameters, a saved preset or an open menu. The last test needs no window, as it
 * reads the zoom menu's items and calls their actions directly.
 */
#include "WindowTestSupport.h"

#include "EditorFixture.h"
#include "gui/Zoom.h"

// The editor in a real window at other sizes, used with the mouse and the
// keyboard as at 100 %.
class EditorZoomInAWindow : public EditorFixture, public ::testing::WithParamInterface<float>
{
protected:
    void SetUp() override
    {
        // Skipping in SetUp() keeps the test body from running, but TearDown() still runs.
        if (const auto reason = WindowTest::whyNoWindows(); reason.isNotEmpty())
            GTEST_SKIP() << reason;

        // Stopped before any messages are delivered, so the periodic update cannot run between a
        // test's steps.
        editor.stopTimer();
        editor.setZoom (GetParam());
        editor.addToDesktop (0);
        editor.setVisible (true);
        deliverMessages (50);
    }

    // A menu left open by a test that failed halfway would otherwise still be there for the next
    // one.
    void TearDown() override { juce::PopupMenu::dismissAllActiveMenus(); }

    // Where the component's centre is in the window, in the window's pixels.
    juce::Point<float> centreOf (juce::Component& target)
    {
        // The conversion includes the zoom's transform, so the helpers need no scaling of their
        // own.
        return editor.getLocalPoint (&target, target.getLocalBounds().getCentre().toFloat());
    }

    void mouseClick (juce::Component& target, juce::ModifierKeys button = juce::ModifierKeys::leftButtonModifier)
    {
        mouseClickAt (centreOf (target), button);
    }

    void mouseClickAt (juce::Point<float> position, juce::ModifierKeys button = juce::ModifierKeys::leftButtonModifier)
    {
        auto* peer = editor.getPeer();
        // A failed ASSERT here leaves only this helper; the calling test goes on with its next
        // line.
        ASSERT_NE (peer, nullptr);
        const auto send = [&] (juce::ModifierKeys buttons)
        { peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, position, buttons, juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation, juce::Time::currentTimeMillis()); };

        // First a move with no button, so that the pointer is over the target before the press.
        // The release is again an event with no buttons down.
        send ({});
        send (button);
        deliverMessages (50);
        send ({});
        deliverMessages();
    }

    void wheelOver (juce::Component& target, float deltaY)
    {
        auto* peer = editor.getPeer();
        ASSERT_NE (peer, nullptr);
        juce::MouseWheelDetails wheel { 0.0f, deltaY, false, false, false };
        // The wheel event goes to what lies under the pointer, so the pointer is moved there
        // first.
        peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, centreOf (target), {}, juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation, juce::Time::currentTimeMillis());
        peer->handleMouseWheel (juce::MouseInputSource::InputSourceType::mouse, centreOf (target), juce::Time::currentTimeMillis(), wheel);
        deliverMessages();
    }
};

TEST_P (EditorZoomInAWindow, ClicksAndTheWheelReachTheControlsUnderThePointer)
{
    // The peer reports the window's own size, so this shows that the window took the zoom and not
    // just the component: 660 pixels wide at 0.75 and 1760 at 2.0.
    ASSERT_EQ (editor.getPeer()->getBounds().getWidth(), juce::roundToInt (880.0f * GetParam()));

    setParameter (Param::sync.id, 0.0f);
    mouseClick (part ("syncButton"));
    EXPECT_FLOAT_EQ (parameterValue (Param::sync.id), 1.0f) << "SYNC";

    mouseClick (part ("logoButton"));
    EXPECT_FLOAT_EQ (parameterValue (Param::bypass.id), 1.0f) << "logo bypass";

    // The size of a wheel step is left open. The value must rise, and the text must match wherever
    // it ended.
    const auto before = parameterValue (Param::feedback.id);
    wheelOver (knob ("feedbackKnob").slider, 0.5f);
    EXPECT_GT (parameterValue (Param::feedback.id), before) << "wheel over FEEDBACK";
    EXPECT_EQ (shownText (knob ("feedbackKnob").slider), juce::String (parameterValue (Param::feedback.id), 1) + " %");
}

TEST_P (EditorZoomInAWindow, TheNameEditorOpensOverThePresetBoxAndSavesWhatIsTyped)
{
    mouseClick (part ("saveButton"));
    auto& nameEditor = part<juce::TextEditor> ("presetNameEditor");
    ASSERT_TRUE (nameEditor.isVisible());
    EXPECT_EQ (boundsInEditor (nameEditor), boundsInEditor ("presetBox"));
    ASSERT_TRUE (WindowTest::focus (nameEditor));

    nameEditor.insertTextAtCaret ("Zoomed");
    // Return confirms the name. The key goes straight to the text editor, not through the window.
    nameEditor.keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
    deliverMessages();
    EXPECT_TRUE (processor.presetManager.getPresetFolder().getChildFile ("Zoomed.ksdly").existsAsFile());
    EXPECT_EQ (part<juce::ComboBox> ("presetBox").getText(), "Zoomed");
}

TEST_P (EditorZoomInAWindow, ARightClickOnTheBackgroundOffersTheSizes)
{
    // Between the header's line and the preset bar, on nothing but the background.
    mouseClickAt (editor.getLocalPoint (&content(), juce::Point<float> (440.0f, 52.0f)), juce::ModifierKeys::rightButtonModifier);
    // The call returns whether a menu was open and also closes it, so the second half starts with
    // none.
    EXPECT_TRUE (juce::PopupMenu::dismissAllActiveMenus()) << "no menu opened";

    // A right-click on a control is the control's own.
    mouseClick (part ("resetButton"), juce::ModifierKeys::rightButtonModifier);
    EXPECT_FALSE (juce::PopupMenu::dismissAllActiveMenus());
}

// Test names may hold only letters, digits and underscores, so the zoom is written as a whole
// percentage: 0.75 becomes "at75".
INSTANTIATE_TEST_SUITE_P (Sizes, EditorZoomInAWindow, ::testing::Values (0.75f, 1.5f, 2.0f), [] (const auto& sizeInfo)
                          { return "at" + std::to_string (juce::roundToInt (sizeInfo.param * 100.0f)); });

TEST (EditorZoomMenu, OffersEverySizeWithTheCurrentOneTicked)
{
    ZoomControl control;
    control.showZoom (1.25f);
    float chosen = 0.0f;
    control.onZoomChosen = [&chosen] (float zoom)
    { chosen = zoom; };

    juce::StringArray items, ticked;
    std::vector<std::function<void()>> actions;
    // Kept in a variable because the iterator reads from the menu while it walks through it.
    const auto menu = control.menu();
    for (juce::PopupMenu::MenuItemIterator item (menu); item.next();)
    {
        // The heading is left out so that texts and actions share their indices: actions[4]
        // belongs to "175 %".
        if (item.getItem().isSectionHeader)
            continue;
        items.add (item.getItem().text);
        if (item.getItem().isTicked)
            ticked.add (item.getItem().text);
        actions.push_back (item.getItem().action);
    }

    EXPECT_EQ (items, juce::StringArray ({ "75 %", "100 %", "125 %", "150 %", "175 %", "200 %" }));
    EXPECT_EQ (ticked, juce::StringArray ({ "125 %" }));
    // Must hold before an action is picked by its index.
    ASSERT_EQ (actions.size(), 6u);
    actions[4]();
    EXPECT_FLOAT_EQ (chosen, 1.75f);
}
