#pragma once

#include <juce_graphics/juce_graphics.h>

namespace Art
{
// Prints, for each file, its size and how long the plug-in's decoder takes to
// decode it from memory (fastest and median of several runs), which is what
// the first editor pays on another thread. False if a file is no image.
bool printDecodeTimes (const juce::Array<juce::File>& files);
} // namespace Art
