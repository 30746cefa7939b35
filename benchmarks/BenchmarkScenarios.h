#pragma once

#include "BenchmarkSignal.h"
#include "plugin/PluginProcessor.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

// The engine set-ups that are measured, each driven as a host would drive it.
namespace BenchmarkScenarios
{
enum class Scenario
{
    defaultPreset, // stereo, the settings a fresh instance starts with
    everythingOn, // saturation 1, 8 ms modulation, Ping-Pong, full ducking from a stereo sidechain
    mono, // the default preset on a mono bus
    everythingAutomated, // everything on, and every parameter written before every block
    silenceAfterTail, // everything on, silent input after the repeats of a minute ago have died away
    fadeIdle, // everything on with Time Change at Fade, the time still
    fading, // the same with the free time moved every 120 ms: a fade, then its rest, again and again
    defaultHeld, // the default preset with FREEZE on: the lines hold what they took in
    everythingHeld // everything on with FREEZE on
};

inline constexpr double sampleRate = 48000.0;

inline bool fades (Scenario s) { return s == Scenario::fadeIdle || s == Scenario::fading; }
inline bool holds (Scenario s) { return s == Scenario::defaultHeld || s == Scenario::everythingHeld; }
inline bool everythingOn (Scenario s) { return s == Scenario::everythingOn || s == Scenario::everythingAutomated || s == Scenario::silenceAfterTail || fades (s) || s == Scenario::everythingHeld; }
inline int mainChannels (Scenario s) { return s == Scenario::mono ? 1 : 2; }
inline int sidechainChannels (Scenario s) { return everythingOn (s) ? 2 : 0; }
inline int totalChannels (Scenario s) { return mainChannels (s) + sidechainChannels (s); }

inline void setParameter (SorvaneProcessor& processor, const char* id, float value)
{
    auto* parameter = processor.parameters.getParameter (id);
    parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
}

inline std::unique_ptr<SorvaneProcessor> makeProcessor (Scenario s, int blockSize)
{
    auto processor = std::make_unique<SorvaneProcessor>();
    if (everythingOn (s))
    {
        setParameter (*processor, "saturation", 1.0f);
        setParameter (*processor, "modDepth", 8.0f);
        setParameter (*processor, "mode", 1.0f);
        setParameter (*processor, "ducking", 1.0f);
        setParameter (*processor, "duckSource", 1.0f);
    }
    if (fades (s))
        setParameter (*processor, "timeChange", 1.0f);
    if (s == Scenario::fading)
        setParameter (*processor, "sync", 0.0f);
    if (holds (s))
        setParameter (*processor, "freeze", 1.0f);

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
        const double pluck = BenchmarkSignal::pluck (t);
        for (int c = 0; c < mainChannels (s); ++c)
            signal.setSample (c, i, (float) (c == 0 ? pluck : BenchmarkSignal::rightChannelGain * pluck));

        const double kick = BenchmarkSignal::kick (t);
        for (int c = 0; c < sidechainChannels (s); ++c)
            signal.setSample (mainChannels (s) + c, i, (float) kick);
    }
    return signal;
}

// Writes every parameter as a host's automation would before each block:
// the continuous ones sweep their ranges, each at its own pace, so every
// block brings a new value; the choices and switches step now and then.
// Bypass and FREEZE are written too but stay off: a bypassed engine has
// less to do, and a holding one is measured on its own.
class Automation
{
public:
    explicit Automation (SorvaneProcessor& processor)
    {
        for (auto* parameter : processor.getParameters())
            if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter))
                parameters.push_back (ranged);
    }

    void writeAt (double seconds) const
    {
        for (size_t k = 0; k < parameters.size(); ++k)
            parameters[k]->setValueNotifyingHost (valueAt (*parameters[k], (int) k, seconds));
    }

private:
    static float valueAt (const juce::RangedAudioParameter& parameter, int k, double seconds)
    {
        if (parameter.paramID == "bypass" || parameter.paramID == "freeze")
            return 0.0f;
        const int steps = parameter.getNumSteps();
        if (parameter.isDiscrete() || parameter.isBoolean())
            return (float) ((int) (seconds / (0.5 + 0.1 * k) + k) % steps) / (float) std::max (1, steps - 1);
        const double period = 2.0 + 0.37 * k;
        return (float) (0.5 + 0.5 * std::sin (juce::MathConstants<double>::twoPi * seconds / period + k));
    }

    std::vector<juce::RangedAudioParameter*> parameters;
};

// Feeds the signal to the processor block after block, wrapping around.
class Player
{
public:
    Player (Scenario s, int blockSizeToUse)
        : blockSize (blockSizeToUse), processor (makeProcessor (s, blockSize)), signal (makeSignal (s)), block (signal.getNumChannels(), blockSize)
    {
        if (s == Scenario::everythingAutomated)
            automation = std::make_unique<Automation> (*processor);
        movesTime = s == Scenario::fading;
        if (s == Scenario::silenceAfterTail)
        {
            // A second of programme, then a minute for its repeats to die away.
            for (int i = 0; i < (int) sampleRate; i += blockSize)
                renderBlock();
            signal.clear();
            for (int i = 0; i < 60 * (int) sampleRate; i += blockSize)
                renderBlock();
        }
    }

    void renderBlock()
    {
        takeNextBlock();
        processBlock();
    }

    // The next block of the signal, and the automation at its start.
    void takeNextBlock()
    {
        if (position + blockSize > signal.getNumSamples())
            position = 0;
        for (int c = 0; c < signal.getNumChannels(); ++c)
            block.copyFrom (c, 0, signal, c, position, blockSize);
        if (automation != nullptr)
            automation->writeAt ((double) rendered / sampleRate);
        if (movesTime)
            setParameter (*processor, "timeMs", (rendered / (long) (0.12 * sampleRate)) % 2 == 0 ? 300.0f : 450.0f);
        position += blockSize;
        rendered += blockSize;
    }

    void processBlock() { processor->processBlock (block, midi); }

    const int blockSize;

private:
    std::unique_ptr<SorvaneProcessor> processor;
    std::unique_ptr<Automation> automation;
    bool movesTime = false;
    juce::AudioBuffer<float> signal, block;
    juce::MidiBuffer midi;
    int position = 0;
    long rendered = 0;
};
} // namespace BenchmarkScenarios
