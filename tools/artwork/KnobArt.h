#pragma once

#include <juce_graphics/juce_graphics.h>

namespace Art
{
// 128 frames of 150 × 150 times scale: a black scalloped knob whose white
// pointer turns clockwise from 210° (frame 0) through 12 o'clock (frame 64)
// to about 508°.
juce::Image paintKnobStrip (int scale);
} // namespace Art
