#pragma once

#include <juce_data_structures/juce_data_structures.h>

// The names in the parameter tree's state, as host projects and preset files
// store them.
namespace StateNames
{
// The root; user preset files share it.
inline const juce::Identifier root { "PARAMS" };

// One child per parameter: its ID and its real value.
inline const juce::Identifier parameter { "PARAM" };
inline const juce::Identifier id { "id" };
inline const juce::Identifier value { "value" };

// The format's version, on the root of a document written by a version
// after the first (StateFormat).
inline const juce::Identifier formatVersion { "formatVersion" };

// The current preset, on the root.
inline const juce::Identifier presetName { "presetName" };
inline const juce::Identifier isUserPreset { "isUserPreset" };
} // namespace StateNames
