#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace HostSupport
{
// The VST3 wrapper publishes each parameter under the hash of its string ID,
// with the top bit cleared for hosts that dislike negative IDs; the host
// shows that number as the parameter's ID.
juce::String vst3ParameterID (const juce::String& parameterID);

// The hosted parameter for one of the plug-in's string IDs; null when the
// host lists none.
juce::AudioProcessorParameter* findHostedParameter (juce::AudioPluginInstance& instance, const juce::String& parameterID);
} // namespace HostSupport
