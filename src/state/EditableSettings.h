#pragma once

#include <juce_core/juce_core.h>

#include <vector>

// Everything an edit in the editor can change: each parameter's real value
// in host order, and the preset the settings are called by.
struct EditableSettings
{
    std::vector<float> values;
    juce::String presetName;
    bool isUserPreset = false;

    bool operator== (const EditableSettings& other) const
    {
        return values == other.values && presetName == other.presetName && isUserPreset == other.isUserPreset;
    }
    bool operator!= (const EditableSettings& other) const { return ! operator== (other); }
};
