#pragma once

#include "RawParameters.h"
#include "Signals.h"
#include "plugin/PluginProcessor.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

// Drives a SorvaneProcessor the way a host does: bus layout, parameters
// through the tree, tempo through a play head, audio in blocks. The
// signals and measures of Signals.h come with it.
namespace ProcessorHarness
{
using namespace Signals;

struct TestPlayHead : juce::AudioPlayHead
{
    std::optional<double> bpm;

    juce::Optional<PositionInfo> getPosition() const override
    {
        PositionInfo info;
        if (bpm)
            info.setBpm (*bpm);
        return info;
    }
};

inline void setParameter (SorvaneProcessor& processor, const char* id, float value)
{
    auto* parameter = processor.parameters.getParameter (id);
    ASSERT_NE (parameter, nullptr) << id;
    parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
}

inline void setParameters (SorvaneProcessor& processor, const std::vector<Setting>& settings)
{
    for (const auto& s : settings)
        setParameter (processor, s.id, s.value);
}

// A plain echo: no modulation, no colouring, no saturation, wet only.
inline void makePlainEcho (SorvaneProcessor& processor, float timeMs, float feedback = 0.0f)
{
    setParameters (processor, plainEcho (timeMs, feedback));
}

// Main buses of mainChannels (1 or 2); the sidechain bus disabled (0) or of 1 or 2 channels.
inline void setLayout (SorvaneProcessor& processor, int mainChannels, int sidechainChannels = 0)
{
    const auto set = [] (int channels)
    { return channels == 0 ? juce::AudioChannelSet::disabled() : juce::AudioChannelSet::canonicalChannelSet (channels); };

    juce::AudioProcessor::BusesLayout layout;
    layout.inputBuses.add (set (mainChannels));
    layout.inputBuses.add (set (sidechainChannels));
    layout.outputBuses.add (set (mainChannels));
    ASSERT_TRUE (processor.setBusesLayout (layout));
}

inline void prepare (SorvaneProcessor& processor, double sampleRate, int blockSize, int mainChannels = 2, int sidechainChannels = 0)
{
    setLayout (processor, mainChannels, sidechainChannels);
    processor.setRateAndBufferSizeDetails (sampleRate, blockSize);
    processor.prepareToPlay (sampleRate, blockSize);
}

// Processes io (main channels, then sidechain channels) in consecutive blocks
// whose sizes repeat the given pattern.
inline void render (SorvaneProcessor& processor, juce::AudioBuffer<float>& io, const std::vector<int>& blockSizes)
{
    juce::MidiBuffer midi;
    forEachBlock (io.getNumSamples(), blockSizes, [&] (int start, int size)
                  {
                      juce::AudioBuffer<float> block (io.getArrayOfWritePointers(), io.getNumChannels(), start, size);
                      processor.processBlock (block, midi); });
}

inline void render (SorvaneProcessor& processor, juce::AudioBuffer<float>& io, int blockSize = 512)
{
    render (processor, io, std::vector<int> { blockSize });
}

} // namespace ProcessorHarness
