#pragma once

#include "parameters/ParameterGestures.h"
#include "state/EditableSettings.h"
#include "state/PresetManager.h"

#include <juce_audio_processors/juce_audio_processors.h>

// The settings the user edits, read from the parameter tree and the preset
// manager, and written back as the user's own gestures, which hosts record
// like any edit.
namespace UserSettings
{
EditableSettings read (const juce::AudioProcessorValueTreeState& parameters, const PresetManager& presets);

// Writes each parameter where the two differ, as one step, and the preset's name.
void write (ParameterGestures& gestures, PresetManager& presets, const EditableSettings& to, const EditableSettings& from);

// The same settings as the parameter tree stores them: a child per
// parameter and the preset's name on the root, of the type given.
juce::ValueTree toTree (const EditableSettings& settings, const juce::Identifier& type);
// Takes what a stored tree holds over the base: a parameter it does not
// name, or names with a value that is not a number, keeps the base's.
EditableSettings fromTree (const juce::ValueTree& tree, EditableSettings base);
} // namespace UserSettings
