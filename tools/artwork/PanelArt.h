#pragma once

#include <juce_graphics/juce_graphics.h>

namespace Art
{
// 1344 × 768 RGB: dark brushed metal with a soft light spot at the top centre.
juce::Image paintPanel();
} // namespace Art
