#pragma once

#include <juce_graphics/juce_graphics.h>

namespace Art
{
// 1344 × 768 RGB times scale: dark brushed metal with a soft light spot at
// the top centre. The larger texture has finer grain, not wider grain.
juce::Image paintPanel (int scale);
} // namespace Art
