#pragma once

#include <juce_graphics/juce_graphics.h>

// An area of a picture made smaller the way a sensor would see it: each new
// pixel is the average of the source pixels it covers, each counted by how
// much of it is covered. Drawn smaller through JUCE's bilinear lookup, a
// picture shows only the pixels nearest each sample and steps over the
// rest, so the thin strokes of small figures come and go. The result is
// ARGB.
juce::Image shrunkByArea (const juce::Image& source, juce::Rectangle<int> area, int width, int height);
