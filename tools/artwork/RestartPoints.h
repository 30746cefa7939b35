#pragma once

#include <juce_core/juce_core.h>

namespace Art
{
// Compresses a filmstrip PNG whose rows all use filter 0 again, starting
// afresh at every band of whole frames, and marks where in the plug-in's
// restart-point chunk (src/artwork/PngRestartPoints.h), so that the plug-in
// decodes the bands side by side. The pixels and every other chunk stay.
bool markRestartPoints (const juce::File& file, int bands);
} // namespace Art
