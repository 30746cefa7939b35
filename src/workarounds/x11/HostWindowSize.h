#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <optional>

// The size of the host's window the editor's window is embedded in, in
// physical pixels. An LV2 host that lets the user drag its window's corner
// resizes its own window and tells the UI nothing; JUCE's LV2 wrapper keeps
// its window at the editor's size inside it.
std::optional<juce::Rectangle<int>> hostWindowSizeAround (const juce::Component& embedded);
