#pragma once

#include "plugin/PluginProcessor.h"

#include <juce_audio_processors/juce_audio_processors.h>

// The plug-in seen as a VST3 host shows it to the renderer, without the
// module in between: its parameters under the host's numeric IDs, with the
// plug-in's own ranges, steps and texts, its programs and its state. The
// renderer's parsing meets only this surface of the loaded plug-in.
class HostedSorvane : public juce::AudioPluginInstance
{
public:
    HostedSorvane();

    SorvaneProcessor& plugin() { return processor; }

    void fillInPluginDescription (juce::PluginDescription& description) const override;
    const juce::String getName() const override;
    void prepareToPlay (double, int) override {}
    void releaseResources() override {}
    using juce::AudioPluginInstance::processBlock;
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override {}
    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }
    juce::AudioProcessorEditor* createEditor() override { return nullptr; }
    bool hasEditor() const override { return false; }
    int getNumPrograms() override;
    int getCurrentProgram() override;
    void setCurrentProgram (int index) override;
    const juce::String getProgramName (int index) override;
    void changeProgramName (int, const juce::String&) override {}
    void getStateInformation (juce::MemoryBlock& destData) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

private:
    SorvaneProcessor processor;
};
