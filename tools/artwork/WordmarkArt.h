#pragma once

#include <juce_graphics/juce_graphics.h>

namespace Art
{
// 700 × 108 RGBA times scale: the shield monogram and "KESTRUNE" in extended
// silver capitals.
juce::Image paintWordmark (int scale);
} // namespace Art
