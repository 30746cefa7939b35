#pragma once

#include <juce_core/juce_core.h>

// The candidates that look like what the user meant: those containing the
// wanted text, then those a few typing mistakes away, closest first.
juce::StringArray nearMatches (const juce::String& wanted, const juce::StringArray& candidates, int maximumCount = 5);

// "a", "b" or "c" as a readable list of quoted names.
juce::String quotedList (const juce::StringArray& names);
