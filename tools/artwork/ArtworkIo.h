#pragma once

#include <functional>
#include <juce_graphics/juce_graphics.h>

namespace Art
{
// Paints one square frame; the Graphics origin is the frame's top-left corner.
using FramePainter = std::function<void (juce::Graphics&, int frameIndex)>;

// Stacks frameCount square frames of frameSize pixels vertically into one ARGB strip.
juce::Image makeFilmstrip (int frameSize, int frameCount, const FramePainter& paintFrame);

// Copies one square frame out of a vertical filmstrip.
juce::Image extractFrame (const juce::Image& strip, int frameIndex);

bool writePng (const juce::Image& image, const juce::File& file);
juce::Image readPng (const juce::File& file);
} // namespace Art
