#include "gui/PluginEditor.h"

#include "gui/ValueFormatters.h"

namespace
{
constexpr int editorWidth = 880;
constexpr int editorHeight = 660;
constexpr int refreshRateHz = 30;

// A 290 degree sweep from lower left to lower right, clockwise from twelve o'clock.
const float rotaryStartAngle = juce::degreesToRadians (215.0f);
const float rotaryEndAngle = juce::degreesToRadians (505.0f);
} // namespace

SorvaneEditor::SorvaneEditor (SorvaneProcessor& processorToEdit)
    : juce::AudioProcessorEditor (processorToEdit),
      processorRef (processorToEdit)
{
    setLookAndFeel (&lookAndFeel);
    acquireArtwork();

    syncParam = processorRef.parameters.getRawParameterValue (Param::sync.id);
    duckSourceParam = processorRef.parameters.getRawParameterValue (Param::duckSource.id);

    setUpMeters();
    setUpPresetBar();
    setUpPresetNameEditor();
    setUpLogoButton();
    setUpSyncAndMode();
    setUpDuckSourceControls();
    setUpKnobs();
    // Children copy some colours when created, before they join the editor
    // and its look and feel: let them take the plug-in's colours now.
    sendLookAndFeelChange();
    installValueFormatters();
    refreshPresetList();
    takeStillImages();

    setSize (editorWidth, editorHeight);
    updateSyncDependentUI();
    updateDuckUI();
    startTimerHz (refreshRateHz);
}

SorvaneEditor::~SorvaneEditor()
{
    setAlpha (0.0f);

    if (auto* messageManager = juce::MessageManager::getInstanceWithoutCreating())
        if (messageManager->isThisTheMessageThread())
            stopTimer();

    // Bindings go before the controls they bind, the images before the look
    // and feel that draws with them.
    duckSourceAttachment.reset();
    modeAttachment.reset();
    syncAttachment.reset();
    bypassAttachment.reset();

    lookAndFeel.setImages ({}, {});
    panelImage = {};
    backgroundCache = {};

    setLookAndFeel (nullptr);
}

//==============================================================================
void SorvaneEditor::acquireArtwork()
{
    // The artwork decodes on other threads while the controls are built; the
    // filmstrips are read only when first painted.
    artwork = Artwork::acquire (Artwork::Resolution::x1);
    lookAndFeel.setImages ({}, artwork->knobStrip);
}

void SorvaneEditor::takeStillImages()
{
    panelImage = artwork->panel.get();
    makerLogoImage = artwork->makerLogo.get();
    lookAndFeel.setImages (panelImage, artwork->knobStrip);
}

void SorvaneEditor::setUpMeters()
{
    inputMeter.setFilmstrip (artwork->vuStrip);
    inputMeter.setCaption ("IN");
    outputMeter.setFilmstrip (artwork->vuStrip);
    outputMeter.setCaption ("OUT");

    addAndMakeVisible (inputMeter);
    addAndMakeVisible (outputMeter);
    addAndMakeVisible (duckMeter);
}

void SorvaneEditor::setUpPresetBar()
{
    presetBox.setTextWhenNothingSelected (PresetNames::custom);
    presetBox.onChange = [this]
    { onPresetBoxChanged(); };
    prevPresetButton.onClick = [this]
    { stepPreset (-1); };
    nextPresetButton.onClick = [this]
    { stepPreset (+1); };
    saveButton.onClick = [this]
    { onSaveClicked(); };
    deleteButton.onClick = [this]
    { onDeleteClicked(); };
    resetButton.onClick = [this]
    { resetAllToDefaults(); };
    // A click on OK must not take the focus from the name editor: losing it
    // closes the editor before the click arrives, and nothing would be saved.
    saveButton.setMouseClickGrabsKeyboardFocus (false);

    for (auto* component : std::initializer_list<juce::Component*> { &presetBox, &prevPresetButton, &nextPresetButton, &saveButton, &deleteButton, &resetButton })
        addAndMakeVisible (component);
}

void SorvaneEditor::setUpPresetNameEditor()
{
    presetNameEditor.setFont (Kst::makeFont (14.0f, true, 0.0f));
    presetNameEditor.setJustification (juce::Justification::centredLeft);
    presetNameEditor.setSelectAllWhenFocused (true);
    presetNameEditor.setTextToShowWhenEmpty ("Preset name...", Kst::Col::metalDark.withAlpha (0.6f));
    presetNameEditor.setInputRestrictions (40);
    presetNameEditor.onReturnKey = [this]
    { commitSave(); };
    presetNameEditor.onEscapeKey = [this]
    { hideSaveEditor(); };
    presetNameEditor.onFocusLost = [this]
    { hideSaveEditor(); };

    // Added after the preset box, so it covers the box when shown.
    addChildComponent (presetNameEditor);
}

void SorvaneEditor::setUpLogoButton()
{
    badgeLogoImage = artwork->badgeLogo.get();
    logoButton.setLogoImage (badgeLogoImage);
    addAndMakeVisible (logoButton);
    bypassAttachment = std::make_unique<ButtonAttachment> (processorRef.parameters, Param::bypass.id, logoButton);
}

void SorvaneEditor::setUpSyncAndMode()
{
    syncButton.setClickingTogglesState (true);
    addAndMakeVisible (syncButton);
    syncAttachment = std::make_unique<ButtonAttachment> (processorRef.parameters, Param::sync.id, syncButton);

    addAndMakeVisible (modeBox);
    modeBox.addItemList (Param::textsOf (Param::mode), 1);
    modeAttachment = std::make_unique<ComboBoxAttachment> (processorRef.parameters, Param::mode.id, modeBox);
}

void SorvaneEditor::setUpDuckSourceControls()
{
    duckSourceLabel.setText ("DUCK SOURCE", juce::dontSendNotification);
    duckSourceLabel.setJustificationType (juce::Justification::centred);
    duckSourceLabel.setColour (juce::Label::textColourId, Kst::Col::metalDark);
    addAndMakeVisible (duckSourceLabel);

    duckStatusLabel.setJustificationType (juce::Justification::centred);
    duckStatusLabel.setInterceptsMouseClicks (false, false);
    addAndMakeVisible (duckStatusLabel);

    addAndMakeVisible (duckSourceBox);
    duckSourceBox.addItemList (Param::textsOf (Param::duckSource), 1);
    duckSourceAttachment = std::make_unique<ComboBoxAttachment> (processorRef.parameters, Param::duckSource.id, duckSourceBox);
}

void SorvaneEditor::setUpKnobs()
{
    setupKnob (timeKnob, "TIME", Param::timeMs.id);
    setupKnob (divisionKnob, "DIVISION", Param::division.id);
    setupKnob (feedbackKnob, "FEEDBACK", Param::feedback.id);
    setupKnob (mixKnob, "MIX", Param::mix.id);
    setupKnob (outputKnob, "OUTPUT", Param::outputDb.id);
    setupKnob (toneKnob, "TONE", Param::tone.id);
    setupKnob (lowCutKnob, "LOW CUT", Param::lowCut.id);
    setupKnob (saturationKnob, "SATURATION", Param::saturation.id);
    setupKnob (modDepthKnob, "MOD DEPTH", Param::modDepth.id);
    setupKnob (modRateKnob, "MOD RATE", Param::modRate.id);
    setupKnob (duckAmountKnob, "AMOUNT", Param::ducking.id);
    setupKnob (duckAttackKnob, "ATTACK", Param::duckAttack.id);
    setupKnob (duckReleaseKnob, "RELEASE", Param::duckRelease.id);
    setupKnob (duckSensKnob, "SENS", Param::duckSens.id);
}

void SorvaneEditor::setupKnob (Knob& knob, const juce::String& title, const juce::String& parameterID)
{
    auto& slider = knob.slider;
    slider.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    slider.setTextBoxStyle (juce::Slider::TextBoxBelow, false, 80, 16);
    slider.setRotaryParameters (rotaryStartAngle, rotaryEndAngle, true);
    addAndMakeVisible (slider);

    knob.label.setText (title, juce::dontSendNotification);
    knob.label.setJustificationType (juce::Justification::centred);
    knob.label.setColour (juce::Label::textColourId, Kst::Col::metalDark);
    addAndMakeVisible (knob.label);

    knob.attachment.reset();
    knob.attachment = std::make_unique<juce::AudioProcessorValueTreeState::SliderAttachment> (processorRef.parameters, parameterID, slider);

    if (auto* parameter = processorRef.parameters.getParameter (parameterID))
        slider.setDoubleClickReturnValue (true, parameter->convertFrom0to1 (parameter->getDefaultValue()), juce::ModifierKeys::altModifier);
}

void SorvaneEditor::installValueFormatters()
{
    timeKnob.slider.textFromValueFunction = [this] (double value)
    { return ValueText::time (value, isSyncOn(), processorRef.targetDelayMs.load()); };
    divisionKnob.slider.textFromValueFunction = ValueText::division;
    feedbackKnob.slider.textFromValueFunction = ValueText::percent;
    mixKnob.slider.textFromValueFunction = ValueText::percent;
    outputKnob.slider.textFromValueFunction = ValueText::signedDecibels;
    toneKnob.slider.textFromValueFunction = ValueText::tone;
    lowCutKnob.slider.textFromValueFunction = ValueText::lowCut;
    saturationKnob.slider.textFromValueFunction = ValueText::amountPercent;
    modDepthKnob.slider.textFromValueFunction = ValueText::modDepth;
    modRateKnob.slider.textFromValueFunction = ValueText::modRate;
    duckAmountKnob.slider.textFromValueFunction = ValueText::amountPercent;
    duckAttackKnob.slider.textFromValueFunction = ValueText::attack;
    duckReleaseKnob.slider.textFromValueFunction = ValueText::release;
    duckSensKnob.slider.textFromValueFunction = ValueText::signedDecibels;
    updateKnobTexts();
}

void SorvaneEditor::updateKnobTexts()
{
    for (auto* knob : { &timeKnob, &divisionKnob, &feedbackKnob, &mixKnob, &outputKnob, &toneKnob, &lowCutKnob, &saturationKnob, &modDepthKnob, &modRateKnob, &duckAmountKnob, &duckAttackKnob, &duckReleaseKnob, &duckSensKnob })
        knob->slider.updateText();
}

//==============================================================================
bool SorvaneEditor::isSyncOn() const { return syncParam != nullptr && syncParam->load() >= 0.5f; }

DuckSource SorvaneEditor::duckSource() const { return duckSourceParam != nullptr ? choiceAt<DuckSource> ((int) duckSourceParam->load()) : DuckSource::internal; }

void SorvaneEditor::updateSyncDependentUI()
{
    // Synced, the time comes from the tempo: TIME only shows it, DIVISION sets it.
    const auto syncOn = isSyncOn();
    const auto timeAlpha = syncOn ? 0.5f : 1.0f;
    const auto divisionAlpha = syncOn ? 1.0f : 0.4f;

    timeKnob.slider.setAlpha (timeAlpha);
    timeKnob.label.setAlpha (timeAlpha);
    divisionKnob.slider.setAlpha (divisionAlpha);
    divisionKnob.label.setAlpha (divisionAlpha);
    timeKnob.slider.setEnabled (! syncOn);
    divisionKnob.slider.setEnabled (syncOn);

    timeKnob.slider.updateText();
    divisionKnob.slider.updateText();
}

void SorvaneEditor::updateDuckUI()
{
    if (duckSource() != DuckSource::externalSidechain)
    {
        duckStatusLabel.setText ({}, juce::dontSendNotification);
        return;
    }

    const auto connected = processorRef.sidechainActive.load();
    duckStatusLabel.setText (connected ? "SC READY" : "NO SC INPUT", juce::dontSendNotification);
    duckStatusLabel.setColour (juce::Label::textColourId, connected ? Kst::Col::gold : Kst::alertRed);
}
