#pragma once

#include <juce_graphics/juce_graphics.h>

namespace Art
{
// 700 × 108 RGBA: the shield monogram and "KESTRUNE" in extended silver capitals.
juce::Image paintWordmark();
} // namespace Art
