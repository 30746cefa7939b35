/*
 * Passes a host's calls on to the SorvaneProcessor it owns. The constructor wraps the processor's
 * parameters for the host, while program and state calls go straight to the processor. The
 * wrappers keep no copy of a value, so a state restored in the processor shows through them at
 * once.
 */
#include "HostedSorvane.h"

#include "HostedParameterLookup.h"

namespace
{
// One plug-in parameter under its VST3 ID; a value the host sets reaches
// the plug-in as a host's edit.
class ForwardedParameter : public juce::AudioPluginInstance::HostedParameter
{
public:
    // Only the ID differs from the plug-in's own parameter. It is worked out once and kept, while
    // values, texts and steps are asked of the parameter each time.
    explicit ForwardedParameter (juce::RangedAudioParameter& pluginParameter)
        : parameter (pluginParameter), hostID (HostSupport::vst3ParameterID (pluginParameter.getParameterID()))
    {
    }

    juce::String getParameterID() const override { return hostID; }
    float getValue() const override { return parameter.getValue(); }
    void setValue (float newValue) override { parameter.setValueNotifyingHost (newValue); }
    float getDefaultValue() const override { return parameter.getDefaultValue(); }
    juce::String getName (int maximumLength) const override { return parameter.getName (maximumLength); }
    juce::String getLabel() const override { return parameter.getLabel(); }
    juce::String getText (float value, int maximumLength) const override { return parameter.getText (value, maximumLength); }
    float getValueForText (const juce::String& text) const override { return parameter.getValueForText (text); }
    bool isDiscrete() const override { return parameter.isDiscrete(); }
    bool isBoolean() const override { return parameter.isBoolean(); }
    int getNumSteps() const override { return parameter.getNumSteps(); }

private:
    // Belongs to the processor member, which is destroyed before the base class that owns this
    // wrapper, so a destructor here must not touch it.
    juce::RangedAudioParameter& parameter;
    const juce::String hostID;
};
} // namespace

HostedSorvane::HostedSorvane()
{
    // Keeps the plug-in's order. A parameter that is not a RangedAudioParameter is left out, as
    // the wrapper takes no other type.
    for (auto* parameter : processor.getParameters())
        if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter))
            addHostedParameter (std::make_unique<ForwardedParameter> (*ranged));
}

void HostedSorvane::fillInPluginDescription (juce::PluginDescription& description) const
{
    description.name = processor.getName();
    description.pluginFormatName = "VST3";
}

const juce::String HostedSorvane::getName() const { return processor.getName(); }
int HostedSorvane::getNumPrograms() { return processor.getNumPrograms(); }
int HostedSorvane::getCurrentProgram() { return processor.getCurrentProgram(); }
void HostedSorvane::setCurrentProgram (int index) { processor.setCurrentProgram (index); }
const juce::String HostedSorvane::getProgramName (int index) { return processor.getProgramName (index); }
void HostedSorvane::getStateInformation (juce::MemoryBlock& destData) { processor.getStateInformation (destData); }
void HostedSorvane::setStateInformation (const void* data, int sizeInBytes) { processor.setStateInformation (data, sizeInBytes); }
