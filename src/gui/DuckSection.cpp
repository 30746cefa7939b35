/*
 * Builds the ducking panel, ties its box and four knobs to the parameter state, and shows whether
 * a sidechain is connected. The controls follow their parameters through attachments, but the
 * status text does not: it changes when refresh is called and finds a different source or
 * sidechain flag. The feed is held by reference and must outlive the panel.
 */
#include "gui/DuckSection.h"

#include "parameters/ControlHints.h"

#include "gui/EditorLayout.h"
#include "gui/KstLookAndFeel.h"
#include "gui/ValueFormatters.h"
#include "parameters/ParameterLayout.h"

DuckSection::DuckSection (juce::AudioProcessorValueTreeState& state, const AudioFeed& audioFeed)
    : SectionPanel ("DUCKING / OUTPUT"),
      feed (audioFeed),
      duckSource (state)
{
    duckSourceLabel.setComponentID ("duckSourceLabel");
    duckSourceLabel.setText ("DUCK SOURCE", juce::dontSendNotification);
    duckSourceLabel.setJustificationType (juce::Justification::centred);
    duckSourceLabel.setColour (juce::Label::textColourId, Kst::Col::metalDark);
    addAndMakeVisible (duckSourceLabel);

    duckStatusLabel.setComponentID ("duckStatusLabel");
    duckStatusLabel.setJustificationType (juce::Justification::centred);
    duckStatusLabel.setInterceptsMouseClicks (false, false);
    addAndMakeVisible (duckStatusLabel);

    duckSourceBox.setComponentID ("duckSourceBox");
    duckSourceBox.setTooltip (ControlHints::hintFor (Param::duckSource.id));
    addAndMakeVisible (duckSourceBox);
    // The items must be in the box before the attachment is made, since it selects the one for the
    // parameter's current value at once. Ids start at 1 because a ComboBox keeps 0 for no
    // selection.
    duckSourceBox.addItemList (Param::textsOf (Param::duckSource), 1);
    duckSourceAttachment = std::make_unique<juce::AudioProcessorValueTreeState::ComboBoxAttachment> (state, Param::duckSource.id, duckSourceBox);

    duckAmountKnob.setUp (*this, state, "AMOUNT", Param::ducking.id, "duckAmountKnob", ValueText::amountPercent);
    duckAttackKnob.setUp (*this, state, "ATTACK", Param::duckAttack.id, "duckAttackKnob", ValueText::attack);
    duckReleaseKnob.setUp (*this, state, "RELEASE", Param::duckRelease.id, "duckReleaseKnob", ValueText::release);
    duckSensKnob.setUp (*this, state, "SENS", Param::duckSens.id, "duckSensKnob", ValueText::signedDecibels);
}

DuckSection::~DuckSection()
{
    // The attachment refers to the box, so it goes while the box still exists.
    duckSourceAttachment.reset();
}

void DuckSection::resized()
{
    const auto columns = EditorLayout::sectionColumns (getLocalBounds());

    const auto block = columns[0].withSizeKeepingCentre (112, 64);
    // The labels are 14 wider than the box on each side, 112 + 28 = 140, so their centred text
    // stays in line with it.
    duckSourceLabel.setBounds (block.getX() - 14, block.getY() + 8, 140, 14);
    duckSourceBox.setBounds (block.getX(), block.getY() + 26, 112, 26);
    duckStatusLabel.setBounds (block.getX() - 14, block.getY() + 56, 140, 14);

    placeKnob (duckAmountKnob, columns[1], 8);
    placeKnob (duckAttackKnob, columns[2], 8);
    placeKnob (duckReleaseKnob, columns[3], 8);
    placeKnob (duckSensKnob, columns[4], 8);
}

void DuckSection::refresh()
{
    const auto source = indexOf (duckSource.get());
    // Held as 0 or 1 so that -1 can stand for not yet read.
    const auto sidechain = feed.sidechainActive.load() ? 1 : 0;
    if (source == lastDuckSource && sidechain == lastSidechainActive)
        return;

    lastDuckSource = source;
    lastSidechainActive = sidechain;
    updateDuckUI();
}

void DuckSection::updateDuckUI()
{
    // The connection matters only when the sidechain is the source; for another source the line is
    // left blank.
    if (duckSource.get() != DuckSource::externalSidechain)
    {
        duckStatusLabel.setText ({}, juce::dontSendNotification);
        return;
    }

    const auto connected = feed.sidechainActive.load();
    duckStatusLabel.setText (connected ? "SC READY" : "NO SC INPUT", juce::dontSendNotification);
    duckStatusLabel.setColour (juce::Label::textColourId, connected ? Kst::Col::gold : Kst::alertRed);
}

std::vector<juce::Component*> DuckSection::keyboardControls()
{
    // These point at members, so whoever keeps them, as ControlKeys does with its list, must let
    // go before the section is destroyed.
    return { &duckSourceBox, &duckAmountKnob.slider, &duckAttackKnob.slider, &duckReleaseKnob.slider, &duckSensKnob.slider };
}

void DuckSection::updateKnobTexts()
{
    // Rebuilds the shown texts from the current values without changing a value.
    for (auto* knob : { &duckAmountKnob, &duckAttackKnob, &duckReleaseKnob, &duckSensKnob })
        knob->slider.updateText();
}
