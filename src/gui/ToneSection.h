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

private:
    Knob toneKnob, lowCutKnob, saturationKnob, modDepthKnob, modRateKnob;
};
