#pragma once

#include "editorcontext/AudioFeed.h"
#include "gui/Knob.h"
#include "gui/SectionPanel.h"
#include "parameters/RawValues.h"

// DUCKING: what ducks the repeats (the input or a sidechain, with whether
// one is connected) and the AMOUNT, ATTACK, RELEASE and SENS knobs.
class DuckSection : public SectionPanel
{
public:
    DuckSection (juce::AudioProcessorValueTreeState& parameters, const AudioFeed& feed);
    ~DuckSection() override;

    void resized() override;

    // Re-runs the status rule when the source or the sidechain changed.
    void refresh();
    void updateDuckUI();
    void updateKnobTexts();
    // The controls that take the keyboard, in reading order.
    std::vector<juce::Component*> keyboardControls();

private:
    const AudioFeed& feed;
    const RawValue<Param::duckSource> duckSource;

    juce::Label duckSourceLabel;
    juce::Label duckStatusLabel;
    juce::ComboBox duckSourceBox;
    Knob duckAmountKnob, duckAttackKnob, duckReleaseKnob, duckSensKnob;

    std::unique_ptr<juce::AudioProcessorValueTreeState::ComboBoxAttachment> duckSourceAttachment;

    // Change detection for the refresh; -1 makes the first refresh run the rule.
    int lastDuckSource = -1;
    int lastSidechainActive = -1;
};
