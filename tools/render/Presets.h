#pragma once

#include "HostedParameters.h"
#include "Options.h"

#include <juce_audio_processors/juce_audio_processors.h>

// The factory presets are the plug-in's host programs.
juce::StringArray factoryPresetNames (juce::AudioPluginInstance& instance);

// The plug-in's user preset folder and the display names of its presets.
juce::File userPresetFolder();
juce::StringArray userPresetNames();

// Applies a factory preset by exact name, else the user preset of that
// display name. Throws a RenderError listing near matches.
void applyNamedPreset (juce::AudioPluginInstance& instance, const HostedParameters& parameters, const juce::String& name);

// Applies a .ksdly file as the plug-in loads one: the listed parameters take
// the stored values and bypass stays as it is. Throws a RenderError when the
// file is missing or not a preset.
void applyPresetFile (const HostedParameters& parameters, const juce::File& file);

// The preset (by name or file) and then every --set, in the order given.
// Throws a RenderError at the first that cannot be applied.
void applyPresetAndSettings (juce::AudioPluginInstance& instance, const Options& options);
