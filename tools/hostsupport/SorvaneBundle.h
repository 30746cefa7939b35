#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

// Finding and starting Sorvane in a VST3 bundle through JUCE's VST3 host,
// the way a DAW does, for the programs that host the built module.
namespace HostSupport
{
struct BundleScan
{
    std::unique_ptr<juce::PluginDescription> description; // null: see error
    juce::String error;
};

// The Sorvane plug-in among what the bundle offers; the error names the
// bundle and says whether it is missing, unloadable or holds another plug-in.
BundleScan findSorvane (const juce::File& bundle);

// Null, with the host's reason in error, when the plug-in does not start.
std::unique_ptr<juce::AudioPluginInstance> startInstance (const juce::PluginDescription& description, double sampleRate, int blockSize, juce::String& error);
} // namespace HostSupport
