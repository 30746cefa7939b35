/*
 * Turns plain values into the knobs' texts, number first and unit after, through a few shared
 * number helpers. Nothing is kept between calls except the list of division names.
 */
#include "gui/ValueFormatters.h"

#include "parameters/ParameterLayout.h"

namespace
{
// At most six significant digits, no trailing zeros: 250, 468.75, 33.3.
juce::String general (double value) { return juce::String (value, 0); }

juce::String fixed (double value, int decimals) { return juce::String (value, decimals); }

juce::String plusWhenPositive (double value) { return value > 0.05 ? "+" : ""; }
} // namespace

namespace ValueText
{
juce::String time (double knobValue, bool syncOn, double publishedDelayMs)
{
    return (syncOn ? general (publishedDelayMs) : fixed (knobValue, 1)) + " ms";
}

juce::String division (double value)
{
    // Built on the first call, then reused.
    static const auto names = Param::textsOf (Param::division);
    const auto lastIndex = (double) (names.size() - 1);
    // Clamped first, then cut to a whole index: 2.7 picks name 2.
    return names[(int) juce::jlimit (0.0, lastIndex, value)];
}

juce::String percent (double value) { return fixed (value, 1) + " %"; }

juce::String signedDecibels (double value) { return plusWhenPositive (value) + fixed (value, 1) + " dB"; }

juce::String tone (double value)
{
    return value < 1000.0 ? fixed (value, 1) + " Hz"
                          : fixed (value / 1000.0, 1) + " kHz";
}

juce::String lowCut (double value) { return general (value) + " Hz"; }

// 0.25 becomes "25 %".
juce::String amountPercent (double value) { return general (100.0 * value) + " %"; }

juce::String modDepth (double value) { return fixed (value, 2) + " ms"; }

juce::String modRate (double value) { return fixed (value, 2) + " Hz"; }

// 9.5 gives "9.5 ms", 12 gives "12 ms".
juce::String attack (double value) { return (value < 10.0 ? fixed (value, 1) : general (value)) + " ms"; }

juce::String release (double value) { return general (value) + " ms"; }
} // namespace ValueText
