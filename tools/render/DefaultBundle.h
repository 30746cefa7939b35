#pragma once

#include <juce_core/juce_core.h>

// The bundle given with --plugin; without one, this build's bundle while it
// exists, else the user's installed one.
juce::File bundleToLoad (const juce::File& requested);
