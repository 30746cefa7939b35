#include "HostedParameterLookup.h"

namespace HostSupport
{
juce::String vst3ParameterID (const juce::String& parameterID)
{
    return juce::String ((juce::uint32) parameterID.hashCode() & 0x7fffffffu);
}

juce::AudioProcessorParameter* findHostedParameter (juce::AudioPluginInstance& instance, const juce::String& parameterID)
{
    const auto hostID = vst3ParameterID (parameterID);
    for (auto* parameter : instance.getParameters())
        if (auto* hosted = dynamic_cast<juce::HostedAudioProcessorParameter*> (parameter))
            if (hosted->getParameterID() == hostID)
                return parameter;
    return nullptr;
}
} // namespace HostSupport
