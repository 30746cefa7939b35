#pragma once

#include <juce_graphics/juce_graphics.h>

namespace Art
{
// 320 × 251 RGBA times scale: the shield monogram between two silver wings,
// on transparency.
juce::Image paintEmblem (int scale);
} // namespace Art
