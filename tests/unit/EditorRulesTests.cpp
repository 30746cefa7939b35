#include "EditorFixture.h"

namespace
{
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
    void expectDimmed (SorvaneEditor::Knob& knob, float alpha, bool enabled, const char* what)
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
    processor.currentDelayMs = 468.75f;
    setParameter (ParamIDs::timeMs, 350.0f);

    setParameter (ParamIDs::sync, 1.0f);
    tick();
    expectDimmed (probe.timeKnob, 0.5f, false, "TIME, synced");
    expectDimmed (probe.divisionKnob, 1.0f, true, "DIVISION, synced");
    EXPECT_EQ (shownText (probe.timeKnob.slider), "468.75 ms");

    setParameter (ParamIDs::sync, 0.0f);
    tick();
    expectDimmed (probe.timeKnob, 1.0f, true, "TIME, free");
    expectDimmed (probe.divisionKnob, 0.4f, false, "DIVISION, free");
    EXPECT_EQ (shownText (probe.timeKnob.slider), "350.0 ms");
}

TEST_F (EditorRules, ButtonsAndBoxesSwitchTheirParametersAndFollowThem)
{
    setParameter (ParamIDs::sync, 0.0f);
    probe.syncButton.triggerClick();
    probe.logoButton.triggerClick();
    juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
    EXPECT_FLOAT_EQ (parameterValue (ParamIDs::sync), 1.0f);
    EXPECT_FLOAT_EQ (parameterValue (ParamIDs::bypass), 1.0f);

    probe.modeBox.setSelectedId (4, juce::sendNotificationSync);
    probe.duckSourceBox.setSelectedId (2, juce::sendNotificationSync);
    EXPECT_FLOAT_EQ (parameterValue (ParamIDs::mode), 3.0f);
    EXPECT_FLOAT_EQ (parameterValue (ParamIDs::duckSource), 1.0f);

    // Host automation moves the controls.
    setParameter (ParamIDs::bypass, 0.0f);
    setParameter (ParamIDs::mode, 2.0f);
    EXPECT_FALSE (probe.logoButton.getToggleState());
    EXPECT_EQ (probe.modeBox.getText(), "Cross");
}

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
    const Case cases[] = {
        { 1.0f, false, "NO SC INPUT", red },
        { 1.0f, true, "SC READY", Kst::Col::gold },
        { 0.0f, true, "", Kst::Col::gold },
        { 1.0f, false, "NO SC INPUT", red },
        { 0.0f, false, "", red },
    };

    for (const auto& c : cases)
    {
        setParameter (ParamIDs::duckSource, c.duckSource);
        processor.sidechainActive = c.sidechain;
        tick();
        EXPECT_EQ (probe.duckStatusLabel.getText(), c.text);
        EXPECT_EQ (probe.duckStatusLabel.findColour (juce::Label::textColourId), c.colour) << c.text;
    }
}

TEST_F (EditorRules, DoubleClickAndAltClickReturnEveryKnobToItsDefault)
{
    struct Case
    {
        SorvaneEditor::Knob& knob;
        const char* parameterID;
    };
    const Case knobs[] = {
        { probe.timeKnob, ParamIDs::timeMs },
        { probe.divisionKnob, ParamIDs::division },
        { probe.feedbackKnob, ParamIDs::feedback },
        { probe.mixKnob, ParamIDs::mix },
        { probe.outputKnob, ParamIDs::outputDb },
        { probe.toneKnob, ParamIDs::tone },
        { probe.lowCutKnob, ParamIDs::hpf },
        { probe.saturationKnob, ParamIDs::saturation },
        { probe.modDepthKnob, ParamIDs::modDepth },
        { probe.modRateKnob, ParamIDs::modRate },
        { probe.duckAmountKnob, ParamIDs::ducking },
        { probe.duckAttackKnob, ParamIDs::duckAttack },
        { probe.duckReleaseKnob, ParamIDs::duckRelease },
        { probe.duckSensKnob, ParamIDs::duckSens },
    };

    const auto altClick = juce::ModifierKeys (juce::ModifierKeys::altModifier | juce::ModifierKeys::leftButtonModifier);
    const auto plainClick = juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier);

    for (const auto& k : knobs)
    {
        auto* parameter = processor.parameters.getParameter (k.parameterID);
        const auto defaultValue = parameter->convertFrom0to1 (parameter->getDefaultValue());
        const auto elsewhere = parameter->convertFrom0to1 (parameter->getDefaultValue() > 0.5f ? 0.1f : 0.9f);

        // Only the knob that sets the time is live: TIME when free, DIVISION when synced.
        setParameter (ParamIDs::sync, &k.knob == &probe.divisionKnob ? 1.0f : 0.0f);
        tick();
        ASSERT_TRUE (k.knob.slider.isEnabled()) << k.parameterID;

        setParameter (k.parameterID, elsewhere);
        k.knob.slider.mouseDoubleClick (clickOn (k.knob.slider, plainClick, 2));
        EXPECT_FLOAT_EQ (parameterValue (k.parameterID), defaultValue) << "double-click " << k.parameterID;

        setParameter (k.parameterID, elsewhere);
        k.knob.slider.mouseDown (clickOn (k.knob.slider, altClick, 1));
        k.knob.slider.mouseUp (clickOn (k.knob.slider, altClick, 1));
        EXPECT_FLOAT_EQ (parameterValue (k.parameterID), defaultValue) << "alt-click " << k.parameterID;
    }
}
