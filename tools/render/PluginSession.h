#pragma once

#include "TempoPlayHead.h"

#include <juce_audio_processors/juce_audio_processors.h>

// The loaded plug-in set up as a DAW track would be: the main buses at the
// file's channel count, the sidechain bus enabled only when it is fed, the
// host tempo on the play head, offline processing.
class PluginSession
{
public:
    // Throws a RenderError when the plug-in refuses the layout.
    PluginSession (juce::AudioPluginInstance& instance, double sampleRate, int blockSize, double bpm, int mainChannels, int sidechainChannels);
    ~PluginSession();

    // Call once the preset and settings are applied: hands them and the tempo
    // to the processor with one silent sample, then prepares it afresh, so the
    // render starts from the settings with empty delay lines and no ramps.
    void startFromSettings();

    // The plug-in's tail for the present settings; 0 for none.
    double tailSeconds() const;

    int mainChannels() const noexcept { return numMain; }
    int sidechainChannels() const noexcept { return numSidechain; }

    // Main input channels first, then the sidechain channels; holds blockSize samples.
    juce::AudioBuffer<float>& buffer() noexcept { return ioBuffer; }

    // Processes the first numSamples of buffer() in place, at this position of the timeline.
    void process (int numSamples, juce::int64 position);

private:
    void configureBuses();

    juce::AudioPluginInstance& plugin;
    const double sampleRate;
    const int blockSize;
    const int numMain;
    const int numSidechain;
    HostSupport::TempoPlayHead playHead;
    juce::AudioBuffer<float> ioBuffer;
    juce::MidiBuffer midi;
};
