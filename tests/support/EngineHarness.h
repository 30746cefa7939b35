#pragma once

#include "plugin/PluginProcessor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

// Drives a SorvaneProcessor the way a host does: bus layout, parameters
// through the tree, tempo through a play head, audio in blocks.
namespace EngineHarness
{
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

struct Setting
{
    const char* id;
    float value;
};

inline void setParameters (SorvaneProcessor& processor, const std::vector<Setting>& settings)
{
    for (const auto& s : settings)
        setParameter (processor, s.id, s.value);
}

// A plain echo: no modulation, no colouring, no saturation, wet only.
inline void makePlainEcho (SorvaneProcessor& processor, float timeMs, float feedback = 0.0f)
{
    setParameters (processor, { { "sync", 0 }, { "timeMs", timeMs }, { "mode", 0 }, { "feedback", feedback }, { "tone", 18000 }, { "hpf", 20 }, { "modDepth", 0 }, { "saturation", 0 }, { "ducking", 0 }, { "mix", 100 }, { "outputDb", 0 } });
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
inline void render (SorvaneProcessor& processor, juce::AudioBuffer<float>& io, std::vector<int> blockSizes)
{
    juce::MidiBuffer midi;
    size_t next = 0;
    for (int start = 0; start < io.getNumSamples();)
    {
        const int size = std::min (blockSizes[next++ % blockSizes.size()], io.getNumSamples() - start);
        juce::AudioBuffer<float> block (io.getArrayOfWritePointers(), io.getNumChannels(), start, size);
        processor.processBlock (block, midi);
        start += size;
    }
}

inline void render (SorvaneProcessor& processor, juce::AudioBuffer<float>& io, int blockSize = 512)
{
    render (processor, io, std::vector<int> { blockSize });
}

inline juce::AudioBuffer<float> silence (int channels, int length)
{
    juce::AudioBuffer<float> buffer (channels, length);
    buffer.clear();
    return buffer;
}

inline juce::AudioBuffer<float> impulse (int channels, int length, int at = 0, float amplitude = 1.0f)
{
    auto buffer = silence (channels, length);
    for (int c = 0; c < channels; ++c)
        buffer.setSample (c, at, amplitude);
    return buffer;
}

// Index of the largest absolute sample in [from, to).
inline int peakIndex (const juce::AudioBuffer<float>& buffer, int channel, int from = 0, int to = -1)
{
    if (to < 0)
        to = buffer.getNumSamples();
    int best = from;
    for (int i = from; i < to; ++i)
        if (std::abs (buffer.getSample (channel, i)) > std::abs (buffer.getSample (channel, best)))
            best = i;
    return best;
}

inline float peakIn (const juce::AudioBuffer<float>& buffer, int channel, int from, int to)
{
    return buffer.getMagnitude (channel, from, to - from);
}

// Energy-weighted position of the samples in [from, to): the centre of an
// interpolated impulse, to a fraction of a sample.
inline double centroid (const juce::AudioBuffer<float>& buffer, int channel, int from, int to)
{
    double weighted = 0.0, total = 0.0;
    for (int i = from; i < to; ++i)
    {
        const double e = (double) buffer.getSample (channel, i) * buffer.getSample (channel, i);
        weighted += e * i;
        total += e;
    }
    return total > 0.0 ? weighted / total : -1.0;
}

inline float maxDifference (const juce::AudioBuffer<float>& a, const juce::AudioBuffer<float>& b, int channels)
{
    float worst = 0.0f;
    for (int c = 0; c < channels; ++c)
        for (int i = 0; i < std::min (a.getNumSamples(), b.getNumSamples()); ++i)
            worst = std::max (worst, std::abs (a.getSample (c, i) - b.getSample (c, i)));
    return worst;
}

// A decaying plucked tone with a bright attack, as a test source.
inline float pluck (int sampleIndex, double sampleRate, double frequency, double startSeconds)
{
    const double t = sampleIndex / sampleRate - startSeconds;
    if (t < 0.0)
        return 0.0f;
    const double envelope = std::exp (-t * 9.0);
    const double tone = std::sin (juce::MathConstants<double>::twoPi * frequency * t) + 0.4 * std::sin (juce::MathConstants<double>::twoPi * 3.0 * frequency * t) + 0.2 * std::sin (juce::MathConstants<double>::twoPi * 5.0 * frequency * t);
    return (float) (0.45 * envelope * tone);
}
} // namespace EngineHarness
