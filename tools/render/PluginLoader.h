#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

struct LoadedPlugin
{
    juce::PluginDescription description;
    std::unique_ptr<juce::AudioPluginInstance> instance;
};

// Loads the Sorvane plug-in from a VST3 bundle through JUCE's VST3 host, the
// way a DAW does. Throws a RenderError when the bundle does not load or holds
// another plug-in.
LoadedPlugin loadPlugin (const juce::File& bundle, double sampleRate, int blockSize);
