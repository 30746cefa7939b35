#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

// One rotary control: the slider, its title above it and its binding.
struct Knob
{
    // Styles the slider and its title, adds both to the parent, binds the
    // slider to the parameter and shows its value with valueText. The slider
    // takes the component ID, its title the ID with ".title" after it.
    void setUp (juce::Component& parent,
                juce::AudioProcessorValueTreeState& state,
                const juce::String& title,
                const juce::String& parameterID,
                const juce::String& componentID,
                std::function<juce::String (double)> valueText);

    juce::Slider slider;
    juce::Label label;
    std::unique_ptr<juce::AudioProcessorValueTreeState::SliderAttachment> attachment;
};

// Centres a knob's 90 x 115 block (title, gap, slider) in a cell.
void placeKnob (Knob& knob, juce::Rectangle<int> cell, int yOffset);
