#pragma once

#include "plugin/PluginProcessor.h"

#include <memory>

// The engine set-ups that are measured, each driven as a host would drive it.
namespace BenchmarkScenarios
{
enum class Scenario
{
    defaultPreset, // stereo, the settings a fresh instance starts with
    everythingOn, // saturation 1, 8 ms modulation, Ping-Pong, full ducking from a stereo sidechain
    mono // the default preset on a mono bus
};

inline constexpr double sampleRate = 48000.0;

inline int mainChannels (Scenario s) { return s == Scenario::mono ? 1 : 2; }
inline int sidechainChannels (Scenario s) { return s == Scenario::everythingOn ? 2 : 0; }
inline int totalChannels (Scenario s) { return mainChannels (s) + sidechainChannels (s); }

inline void setParameter (SorvaneProcessor& processor, const char* id, float value)
{
    auto* parameter = processor.parameters.getParameter (id);
    parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
}

inline std::unique_ptr<SorvaneProcessor> makeProcessor (Scenario s, int blockSize)
{
    auto processor = std::make_unique<SorvaneProcessor>();
    if (s == Scenario::everythingOn)
    {
        setParameter (*processor, "saturation", 1.0f);
        setParameter (*processor, "modDepth", 8.0f);
        setParameter (*processor, "mode", 1.0f);
        setParameter (*processor, "ducking", 1.0f);
        setParameter (*processor, "duckSource", 1.0f);
    }

    const auto set = [] (int channels)
    { return channels == 0 ? juce::AudioChannelSet::disabled() : juce::AudioChannelSet::canonicalChannelSet (channels); };
    juce::AudioProcessor::BusesLayout layout;
    layout.inputBuses.add (set (mainChannels (s)));
    layout.inputBuses.add (set (sidechainChannels (s)));
    layout.outputBuses.add (set (mainChannels (s)));
    processor->setBusesLayout (layout);
    processor->setRateAndBufferSizeDetails (sampleRate, blockSize);
    processor->prepareToPlay (sampleRate, blockSize);
    return processor;
}

// One second of programme: plucked notes on the main input, a kick-like
// pulse every quarter second on the sidechain.
inline juce::AudioBuffer<float> makeSignal (Scenario s)
{
    const int length = (int) sampleRate;
    juce::AudioBuffer<float> signal (totalChannels (s), length);
    for (int i = 0; i < length; ++i)
    {
        const double t = i / sampleRate;
        const double note = std::fmod (t, 0.125);
        const double pluck = 0.4 * std::exp (-note * 20.0) * std::sin (juce::MathConstants<double>::twoPi * (220.0 + 110.0 * std::floor (t * 8.0)) * note);
        for (int c = 0; c < mainChannels (s); ++c)
            signal.setSample (c, i, (float) (c == 0 ? pluck : 0.8 * pluck));

        const double beat = std::fmod (t, 0.25);
        const double kick = 0.9 * std::exp (-beat * 30.0) * std::sin (juce::MathConstants<double>::twoPi * 60.0 * beat);
        for (int c = 0; c < sidechainChannels (s); ++c)
            signal.setSample (mainChannels (s) + c, i, (float) kick);
    }
    return signal;
}

// Feeds the signal to the processor block after block, wrapping around.
class Player
{
public:
    Player (Scenario s, int blockSizeToUse)
        : blockSize (blockSizeToUse), processor (makeProcessor (s, blockSize)), signal (makeSignal (s)), block (signal.getNumChannels(), blockSize)
    {
    }

    void renderBlock()
    {
        if (position + blockSize > signal.getNumSamples())
            position = 0;
        for (int c = 0; c < signal.getNumChannels(); ++c)
            block.copyFrom (c, 0, signal, c, position, blockSize);
        processor->processBlock (block, midi);
        position += blockSize;
    }

    const int blockSize;

private:
    std::unique_ptr<SorvaneProcessor> processor;
    juce::AudioBuffer<float> signal, block;
    juce::MidiBuffer midi;
    int position = 0;
};
} // namespace BenchmarkScenarios
