#pragma once

#include <juce_graphics/juce_graphics.h>

namespace Art
{
// 320 × 251 RGBA: the shield monogram between two silver wings, on transparency.
juce::Image paintEmblem();
} // namespace Art
