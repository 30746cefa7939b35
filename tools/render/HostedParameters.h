#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <vector>

// One of the plug-in's parameters, found by its ID among the parameters the
// VST3 host shows, with the range or the entries the plug-in reports for it.
struct HostedParameter
{
    juce::String id;
    juce::AudioProcessorParameter* parameter = nullptr;
    juce::StringArray entries; // choices and switches, in index order; empty for numbers
    double minimum = 0.0; // numbers: the real range, in the units of label
    double maximum = 0.0;
    juce::String label;

    bool isNumber() const { return entries.isEmpty(); }
    juce::String rangeText() const;
    juce::String defaultText() const;
};

class HostedParameters
{
public:
    explicit HostedParameters (juce::AudioPluginInstance& instance);

    const std::vector<HostedParameter>& all() const { return parameters; }

    const HostedParameter* find (const juce::String& id) const;

    // Throws a RenderError naming the valid IDs.
    const HostedParameter& get (const juce::String& id) const;

    // A value as typed on the command line: a number in the units the host
    // shows (the unit may follow it), or an entry by name or index. Throws a
    // RenderError giving the range or the entries.
    void setFromText (const HostedParameter& target, const juce::String& text) const;
    // The normalised value setFromText writes for that text; throws as it does.
    float normalisedFromText (const HostedParameter& target, const juce::String& text) const;
    // Writes a normalised value in a gesture of its own, as a host's edit.
    static void setNormalised (const HostedParameter& target, float normalised);

    // A real value as a preset file stores it: numbers as they are (the
    // plug-in clamps them), entries by their index.
    void setFromStored (const HostedParameter& target, double value) const;

private:
    std::vector<HostedParameter> parameters;
};
