#pragma once

#include <juce_graphics/juce_graphics.h>

namespace Art
{
// 128 frames of 220 × 220 times scale: a round VU meter whose needle sweeps
// evenly from 28° left of vertical (frame 0) to 26° right of it (frame 127).
juce::Image paintVuMeterStrip (int scale);
} // namespace Art
