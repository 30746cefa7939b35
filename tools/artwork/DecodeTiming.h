#pragma once

#include <juce_graphics/juce_graphics.h>

namespace Art
{
// Prints, for each file, its size and how long juce::ImageFileFormat::loadFrom
// takes to decode it from memory (fastest and median of several runs), which
// is what the editor pays each time it opens. False if a file is no image.
bool printDecodeTimes (const juce::Array<juce::File>& files);
} // namespace Art
