/*
 * Limits zoom factors and words them as percentages.
 */
#include "gui/Zoom.h"

#include <cmath>

namespace Zoom
{
float limited (float zoom)
{
    // Infinity also gives 1, not the maximum.
    if (! std::isfinite (zoom))
        return 1.0f;
    return juce::jlimit (minimum, maximum, zoom);
}

juce::String text (float zoom)
{
    return juce::String (juce::roundToInt (zoom * 100.0f)) + " %";
}
} // namespace Zoom
