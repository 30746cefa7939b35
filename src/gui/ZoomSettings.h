#pragma once

#include <juce_core/juce_core.h>

// The user's chosen zoom, kept in a small settings file in the configuration
// folder beside the presets, so every editor opened afterwards takes it.
namespace ZoomSettings
{
// settings.xml in the configuration folder (ConfigFolder).
juce::File defaultFile();

// The stored zoom, held within the editor's sizes; 100 % when the file is
// missing, unreadable or holds no zoom.
float load (const juce::File& file);

// Replaces the file whole or leaves it as it was; false when nothing was written.
bool save (const juce::File& file, float zoom);
} // namespace ZoomSettings
