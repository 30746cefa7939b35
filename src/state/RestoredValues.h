#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// Puts the values of a state read from outside (a host's blob, a preset
// file) where the parameters will hold them: on their steps and in their
// ranges, and a value that is not a number at the parameter's default.
//
// The parameter tree keeps the restored text in its state until a value
// changes and skips parameters whose real value is unchanged, so without
// this a value such as sync 0.678 or hpf 120.4 would be saved again as read.
// NaN slips through every clamp of a range. Every child is checked, because
// the tree binds parameters by "id" alone.
void legaliseRestoredValues (juce::ValueTree& restored, const juce::AudioProcessorValueTreeState& parameters);
