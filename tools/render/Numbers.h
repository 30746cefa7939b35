#pragma once

#include <juce_core/juce_core.h>

#include <optional>

// The whole text as one finite number (surrounding spaces allowed), or
// nothing: "12abc" is not 12.
std::optional<double> parseNumber (const juce::String& text);

// A level in dBFS for a linear amplitude; silence reads as -inf.
juce::String decibelText (double amplitude);
