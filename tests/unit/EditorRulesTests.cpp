/*
 * Checks the rules that tie the editor's controls to parameters and to the processor's feed, in
 * both directions. Tests set parameters or feed values and tick the editor, or operate a control
 * and read the parameter back. Dimming, enabling and the status text are checked after a tick, so
 * a test that changes their inputs has to tick before it looks. Mouse gestures on the knobs are
 * made up and passed directly to the slider's handlers, with no real pointer involved.
 */
#include "EditorFixture.h"

namespace
{
// Builds a left or modified click at the centre of the target. The press position and time equal
// the current ones and the dragged flag is false, so the slider sees a click without movement.
juce::MouseEvent clickOn (juce::Component& target, juce::ModifierKeys modifiers, int clicks)
{
    const auto centre = target.getLocalBounds().getCentre().toFloat();
    const auto now = juce::Time::getCurrentTime();
    return { juce::Desktop::getInstance().getMainMouseSource(), centre, modifiers, juce::MouseInputSource::defaultPressure, 0.0f, 0.0f, 0.0f, 0.0f, &target, &target, now, centre, now, clicks, false };
}
} // namespace

class EditorRules : public EditorFixture
{
protected:
    // Alpha applies to slider and label alike, but enabled is expected of the slider alone: the
    // label stays enabled even when the knob is dimmed.
    void expectDimmed (KnobParts knob, float alpha, bool enabled, const char* what)
    {
        // Components keep their alpha in eight bits.
        EXPECT_NEAR (knob.slider.getAlpha(), alpha, 1.0f / 255.0f) << what;
        EXPECT_NEAR (knob.label.getAlpha(), alpha, 1.0f / 255.0f) << what;
        EXPECT_EQ (knob.slider.isEnabled(), enabled) << what;
        EXPECT_TRUE (knob.label.isEnabled()) << what;
    }
};

TEST_F (EditorRules, SyncHandsTheTimeFromTimeToDivisionAndBack)
{
    processor.feed.targetDelayMs = 468.75f;
    // Set before sync goes on, so that the last check can show the free time survived: the knob
    // displays 468.75 from the feed while synced, then 350.0 again.
    setParameter (Param::timeMs.id, 350.0f);

    setParameter (Param::sync.id, 1.0f);
    tick();
    expectDimmed (knob ("timeKnob"), 0.5f, false, "TIME, synced");
    expectDimmed (knob ("divisionKnob"), 1.0f, true, "DIVISION, synced");
    EXPECT_EQ (shownText (knob ("timeKnob").slider), "468.75 ms");

    setParameter (Param::sync.id, 0.0f);
    tick();
    expectDimmed (knob ("timeKnob"), 1.0f, true, "TIME, free");
    expectDimmed (knob ("divisionKnob"), 0.4f, false, "DIVISION, free");
    EXPECT_EQ (shownText (knob ("timeKnob").slider), "350.0 ms");
}

TEST_F (EditorRules, ButtonsAndBoxesSwitchTheirParametersAndFollowThem)
{
    // The click toggles the button, so sync has to start off for it to end at 1.
    setParameter (Param::sync.id, 0.0f);
    part<juce::TextButton> ("syncButton").triggerClick();
    part<LogoBypassButton> ("logoButton").triggerClick();
    // Both clicks are only posted by triggerClick(); this one run of the message loop delivers
    // them.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
    EXPECT_FLOAT_EQ (parameterValue (Param::sync.id), 1.0f);
    EXPECT_FLOAT_EQ (parameterValue (Param::bypass.id), 1.0f);

    // Item ids start at 1 and parameter values at 0, so id 4 becomes mode 3 and id 2 becomes 1.
    // The synchronous notification updates the parameter before the call returns, so no message
    // loop is needed.
    part<juce::ComboBox> ("modeBox").setSelectedId (4, juce::sendNotificationSync);
    part<juce::ComboBox> ("duckSourceBox").setSelectedId (2, juce::sendNotificationSync);
    EXPECT_EQ (part<juce::ComboBox> ("timeChangeBox").getText(), "Glide");
    part<juce::ComboBox> ("timeChangeBox").setSelectedId (2, juce::sendNotificationSync);
    EXPECT_FLOAT_EQ (parameterValue (Param::mode.id), 3.0f);
    EXPECT_FLOAT_EQ (parameterValue (Param::duckSource.id), 1.0f);
    EXPECT_FLOAT_EQ (parameterValue (Param::timeChange.id), 1.0f);

    // Host automation moves the controls.
    setParameter (Param::bypass.id, 0.0f);
    setParameter (Param::mode.id, 2.0f);
    setParameter (Param::timeChange.id, 0.0f);
    EXPECT_FALSE (part<LogoBypassButton> ("logoButton").getToggleState());
    EXPECT_EQ (part<juce::ComboBox> ("modeBox").getText(), "Cross");
    EXPECT_EQ (part<juce::ComboBox> ("timeChangeBox").getText(), "Glide");
}

// The text needs the external source selected: with duckSource at 0 it is empty whatever the
// sidechain does. In each row the colour goes with the sidechain flag, gold when active and red
// when not, even where there is no text to see.
TEST_F (EditorRules, DuckSourceAndSidechainDriveTheStatusText)
{
    struct Case
    {
        float duckSource;
        bool sidechain;
        const char* text;
        juce::Colour colour;
    };
    const juce::Colour red (0xffcc2222);
    // The rows run in order on one editor, so they also test the changes between states, such as
    // going back to the warning after the text was cleared.
    const Case cases[] = {
        { 1.0f, false, "NO SC INPUT", red },
        { 1.0f, true, "SC READY", Kst::Col::gold },
        { 0.0f, true, "", Kst::Col::gold },
        { 1.0f, false, "NO SC INPUT", red },
        { 0.0f, false, "", red },
    };

    for (const auto& c : cases)
    {
        setParameter (Param::duckSource.id, c.duckSource);
        processor.feed.sidechainActive = c.sidechain;
        tick();
        EXPECT_EQ (part<juce::Label> ("duckStatusLabel").getText(), c.text);
        EXPECT_EQ (part<juce::Label> ("duckStatusLabel").findColour (juce::Label::textColourId), c.colour) << c.text;
    }
}

TEST_F (EditorRules, DoubleClickAndAltClickReturnEveryKnobToItsDefault)
{
    struct Case
    {
        // Refers to the editor's own slider and label, not to copies, which is why the loop can
        // recognise the DIVISION knob by its slider's address.
        KnobParts knob;
        const char* parameterID;
    };
    const Case knobs[] = {
        { knob ("timeKnob"), Param::timeMs.id },
        { knob ("divisionKnob"), Param::division.id },
        { knob ("feedbackKnob"), Param::feedback.id },
        { knob ("mixKnob"), Param::mix.id },
        { knob ("outputKnob"), Param::outputDb.id },
        { knob ("toneKnob"), Param::tone.id },
        { knob ("lowCutKnob"), Param::lowCut.id },
        { knob ("saturationKnob"), Param::saturation.id },
        { knob ("modDepthKnob"), Param::modDepth.id },
        { knob ("modRateKnob"), Param::modRate.id },
        { knob ("duckAmountKnob"), Param::ducking.id },
        { knob ("duckAttackKnob"), Param::duckAttack.id },
        { knob ("duckReleaseKnob"), Param::duckRelease.id },
        { knob ("duckSensKnob"), Param::duckSens.id },
    };

    const auto altClick = juce::ModifierKeys (juce::ModifierKeys::altModifier | juce::ModifierKeys::leftButtonModifier);
    const auto plainClick = juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier);

    for (const auto& k : knobs)
    {
        auto* parameter = processor.parameters.getParameter (k.parameterID);
        // Converted from the normalised 0 to 1 range to the parameter's own units, the form in
        // which parameterValue() is compared below.
        const auto defaultValue = parameter->convertFrom0to1 (parameter->getDefaultValue());
        // Picks the normalised value on the far side of the default, at least 0.4 away: a default
        // of 0.5 goes to 0.9, one of 0.8 to 0.1. A gesture that does nothing therefore cannot
        // pass.
        const auto elsewhere = parameter->convertFrom0to1 (parameter->getDefaultValue() > 0.5f ? 0.1f : 0.9f);

        // Only the knob that sets the time is live: TIME when free, DIVISION when synced.
        setParameter (Param::sync.id, &k.knob.slider == &knob ("divisionKnob").slider ? 1.0f : 0.0f);
        // The tick applies the sync rule, which enables the knob under test.
        tick();
        // JUCE sliders ignore the mouse while disabled, so a failure here would make the gesture
        // checks below meaningless.
        ASSERT_TRUE (k.knob.slider.isEnabled()) << k.parameterID;

        setParameter (k.parameterID, elsewhere);
        k.knob.slider.mouseDoubleClick (clickOn (k.knob.slider, plainClick, 2));
        EXPECT_FLOAT_EQ (parameterValue (k.parameterID), defaultValue) << "double-click " << k.parameterID;

        // The double-click has just restored the default, so the value is moved away again to test
        // the alt-click on its own.
        setParameter (k.parameterID, elsewhere);
        k.knob.slider.mouseDown (clickOn (k.knob.slider, altClick, 1));
        // Ends the gesture begun by mouseDown(), so that the slider is not left in the middle of a
        // press.
        k.knob.slider.mouseUp (clickOn (k.knob.slider, altClick, 1));
        EXPECT_FLOAT_EQ (parameterValue (k.parameterID), defaultValue) << "alt-click " << k.parameterID;
    }
}
