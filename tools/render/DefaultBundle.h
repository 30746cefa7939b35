#pragma once

#include <juce_core/juce_core.h>

// The bundle given with --plugin; without one, the bundle installed beside
// this program, else this build's bundle while it exists, else the user's
// own in ~/.vst3.
juce::File bundleToLoad (const juce::File& requested);
