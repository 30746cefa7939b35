/*
 * Converts between text and numbers for options and messages.
 */
#include "Numbers.h"

#include <cmath>
#include <cstdlib>

std::optional<double> parseNumber (const juce::String& text)
{
    const auto trimmed = text.trim();
    if (trimmed.isEmpty())
        return std::nullopt;

    char* end = nullptr;
    const auto value = std::strtod (trimmed.toRawUTF8(), &end);
    // strtod() stops at the first character it cannot use, so anything left over is refused, as
    // are "inf" and "nan".
    if (*end != '\0' || ! std::isfinite (value))
        return std::nullopt;
    return value;
}

juce::String decibelText (double amplitude)
{
    if (amplitude <= 0.0)
        return "-inf";
    return juce::String (20.0 * std::log10 (amplitude), 1);
}
