#pragma once

#include <juce_graphics/juce_graphics.h>

// The maker's mark: a gold-rimmed shield with a silver, rune-like K on a black
// field. Both logos carry it, so it is drawn by one routine at any size.
namespace Art
{
void paintShieldMonogram (juce::Graphics& g, juce::Rectangle<float> bounds);
}
