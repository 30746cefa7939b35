#pragma once

#include <juce_data_structures/juce_data_structures.h>

// The user's preset files: one "<name>.ksdly" XML document per preset,
// directly inside the preset folder.
namespace UserPresetFiles
{
inline constexpr const char* extension = ".ksdly";

// $XDG_CONFIG_HOME (or ~/.config)/Kestrune/Sorvane/Presets, maker and name as
// the build gives them: one folder for every instance, and for the offline
// renderer too.
juce::File defaultFolder();

// The name with every character some file system refuses removed, cut to
// 128 characters (keeping a short trailing ".xyz").
juce::String legalFileName (const juce::String& name);

// Where the preset called presetName lives (whether it exists or not).
juce::File fileFor (const juce::File& folder, const juce::String& presetName);

// Display names of the presets in the folder, in the one preset name order
// (PresetNameOrder).
juce::StringArray listNames (const juce::File& folder);

// Replaces the file whole or leaves it untouched; false when nothing was written.
bool writeDocument (const juce::XmlElement& document, const juce::File& file);
} // namespace UserPresetFiles
