#pragma once

#include "plugin/PluginProcessor.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <vector>

// What the engine and the host see of a processor's settings: the raw value
// of every parameter in host order, and the current preset's name and origin.
struct Settings
{
    std::vector<float> values;
    juce::String presetName;
    bool isUserPreset = false;

    bool operator== (const Settings& other) const
    {
        // Compared bit for bit, so that a NaN never passes as unchanged.
        return presetName == other.presetName && isUserPreset == other.isUserPreset
               && values.size() == other.values.size()
               && std::equal (values.begin(), values.end(), other.values.begin(), [] (float a, float b)
                              { return std::memcmp (&a, &b, sizeof (float)) == 0; });
    }
};

inline float rawValue (SorvaneProcessor& processor, const char* id)
{
    return processor.parameters.getRawParameterValue (id)->load();
}

inline Settings settingsOf (SorvaneProcessor& processor)
{
    Settings settings;
    for (const auto* id : Param::ids)
        settings.values.push_back (rawValue (processor, id));
    settings.presetName = processor.presetManager.getCurrentName();
    settings.isUserPreset = processor.presetManager.isCurrentUserPreset();
    return settings;
}

inline void setRealValue (SorvaneProcessor& processor, const char* id, float value)
{
    auto* parameter = processor.parameters.getParameter (id);
    parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
}

// Empty when the value is one the parameter can hold: finite, inside the
// range and on a step; otherwise what is wrong with it.
inline juce::String problemWith (const juce::RangedAudioParameter& parameter, float value)
{
    const auto& range = parameter.getNormalisableRange();
    if (! std::isfinite (value))
        return "not finite";
    if (value < range.start || value > range.end)
        return "outside " + juce::String (range.start) + " .. " + juce::String (range.end);

    const auto steps = (value - range.start) / range.interval;
    if (std::abs (steps - std::round (steps)) > 0.01f + std::abs (steps) * 4.0f * FLT_EPSILON)
        return "between steps of " + juce::String (range.interval);
    return {};
}
