#pragma once

#include <juce_data_structures/juce_data_structures.h>

// The user's preset files: one "<name>.ksdly" XML document per preset,
// directly inside the preset folder.
namespace UserPresetFiles
{
inline constexpr const char* extension = ".ksdly";

// Presets in the configuration folder (ConfigFolder): one folder for every
// instance, and for the offline renderer too.
juce::File defaultFolder();

// The name with every character some file system refuses removed, cut to
// 128 characters (keeping a short trailing ".xyz").
juce::String legalFileName (const juce::String& name);

// Where the preset called presetName lives (whether it exists or not).
juce::File fileFor (const juce::File& folder, const juce::String& presetName);

// Display names of the presets in the folder, in the one preset name order
// (PresetNameOrder).
juce::StringArray listNames (const juce::File& folder);
} // namespace UserPresetFiles
