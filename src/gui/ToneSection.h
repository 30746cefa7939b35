#pragma once

#include "gui/Knob.h"
#include "gui/SectionPanel.h"

// TONE / MOTION: the colour of the repeats and their modulation.
class ToneSection : public SectionPanel
{
public:
    explicit ToneSection (juce::AudioProcessorValueTreeState& state);

    void resized() override;
    void updateKnobTexts();
    // The controls that take the keyboard, in reading order.
    std::vector<juce::Component*> keyboardControls();

private:
    Knob toneKnob, lowCutKnob, saturationKnob, modDepthKnob, modRateKnob;
};
