#pragma once

#include <juce_graphics/juce_graphics.h>

namespace Art
{
// juce::DropShadow renders its blur at the Graphics' logical size, so under
// a 2x transform it would come out as an enlarged 1x shadow. This renders it
// at the device's pixels instead, with radius and offset scaled to match.
void drawShadowForPath (juce::Graphics& g, const juce::DropShadow& shadow, const juce::Path& path);
} // namespace Art
