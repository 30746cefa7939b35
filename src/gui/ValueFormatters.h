#pragma once

#include <juce_core/juce_core.h>

// The texts the editor's knobs show under themselves, one function per kind
// of value; the editor binds each knob to one of them.
namespace ValueText
{
// TIME: the engine's synced delay while sync is on, else the knob's own time.
juce::String time (double knobValue, bool syncOn, double publishedDelayMs);
// DIVISION: the note name of the index, clamped to the eight divisions.
juce::String division (double value);
// FEEDBACK, MIX: a percentage already in percent.
juce::String percent (double value);
// OUTPUT, SENS: decibels, with a plus sign only for values above 0.05.
juce::String signedDecibels (double value);
// TONE: hertz below 1 kHz, kilohertz from there on.
juce::String tone (double value);
// LOW CUT.
juce::String lowCut (double value);
// SATURATION, AMOUNT: a 0..1 amount shown in percent.
juce::String amountPercent (double value);
// MOD DEPTH.
juce::String modDepth (double value);
// MOD RATE.
juce::String modRate (double value);
// ATTACK: one decimal below 10 ms, where the fine steps matter.
juce::String attack (double value);
// RELEASE.
juce::String release (double value);
} // namespace ValueText
