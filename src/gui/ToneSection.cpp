/*
 * Sets up a row of five knobs, each bound to one parameter and to the ValueText function that
 * words its value. The column order and the keyboard order both run left to right, so a knob that
 * moves must move in both lists.
 */
#include "gui/ToneSection.h"

#include "gui/EditorLayout.h"
#include "gui/ValueFormatters.h"
#include "parameters/Parameters.h"

ToneSection::ToneSection (juce::AudioProcessorValueTreeState& state)
    : SectionPanel ("TONE  /  MOTION")
{
    toneKnob.setUp (*this, state, "TONE", Param::tone.id, "toneKnob", ValueText::tone);
    lowCutKnob.setUp (*this, state, "LOW CUT", Param::lowCut.id, "lowCutKnob", ValueText::lowCut);
    saturationKnob.setUp (*this, state, "SATURATION", Param::saturation.id, "saturationKnob", ValueText::amountPercent);
    modDepthKnob.setUp (*this, state, "MOD DEPTH", Param::modDepth.id, "modDepthKnob", ValueText::modDepth);
    modRateKnob.setUp (*this, state, "MOD RATE", Param::modRate.id, "modRateKnob", ValueText::modRate);
}

void ToneSection::resized()
{
    // TimeSection uses the same column split, so panels of equal size line up their columns.
    const auto columns = EditorLayout::sectionColumns (getLocalBounds());
    placeKnob (toneKnob, columns[0], 4);
    placeKnob (lowCutKnob, columns[1], 4);
    placeKnob (saturationKnob, columns[2], 4);
    placeKnob (modDepthKnob, columns[3], 4);
    placeKnob (modRateKnob, columns[4], 4);
}

std::vector<juce::Component*> ToneSection::keyboardControls()
{
    // These point at members, so they are valid only while the section lives.
    return { &toneKnob.slider, &lowCutKnob.slider, &saturationKnob.slider, &modDepthKnob.slider, &modRateKnob.slider };
}

void ToneSection::updateKnobTexts()
{
    for (auto* knob : { &toneKnob, &lowCutKnob, &saturationKnob, &modDepthKnob, &modRateKnob })
        knob->slider.updateText();
}
