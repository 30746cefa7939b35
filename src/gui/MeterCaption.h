#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The caption under a meter ("IN", "DUCK"): the strip it takes at the
// bottom and how it is drawn there.
namespace MeterCaption
{
inline constexpr int height = 20;

void draw (juce::Graphics& g, const juce::String& text, juce::Rectangle<float> area);
} // namespace MeterCaption
