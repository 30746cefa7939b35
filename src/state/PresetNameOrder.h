#pragma once

#include <juce_core/juce_core.h>

// The one order of user preset names, the same for every host, locale and
// file system: natural (runs of digits by their value), blind to letter case
// and accents (combining marks included, so a decomposed "é" sorts as the
// composed one), and names equal that way ordered by their characters' code
// points, so the order is total and never depends on the listing's order.
namespace PresetNameOrder
{
// Negative when a comes first, positive when b does, 0 only for equal names.
int compare (const juce::String& a, const juce::String& b);

inline bool comesBefore (const juce::String& a, const juce::String& b) { return compare (a, b) < 0; }
} // namespace PresetNameOrder
