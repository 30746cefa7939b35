#include "TestSignals.h"

#include "AudioFiles.h"

#include <cmath>

namespace
{
constexpr double sampleRate = 48000.0;
constexpr int beatsPerSignal = 8;

struct Note
{
    int eighth; // start, in eighth notes from the top
    double frequency; // Hz
    float pan; // -1 left .. 1 right
};

// A minor pentatonic phrase with rests after every group, so the repeats are heard.
const Note phrase[] = {
    { 0, 440.00, -0.2f },
    { 1, 523.25, 0.2f },
    { 3, 659.26, 0.0f },
    { 6, 587.33, -0.2f },
    { 8, 392.00, 0.2f },
    { 9, 440.00, -0.2f },
    { 11, 783.99, 0.0f },
};

// A plucked string: a burst of noise circulating in a damped loop as long as one period.
void addPluck (juce::AudioBuffer<float>& out, int start, int length, double frequency, float pan, juce::Random& random)
{
    // Softened noise: a pick rather than a click.
    std::vector<float> loop ((size_t) juce::roundToInt (sampleRate / frequency));
    auto softened = 0.0f;
    for (auto& s : loop)
        s = softened += 0.5f * (random.nextFloat() * 2.0f - 1.0f - softened);

    const auto gainLeft = 0.5f * (1.0f - pan), gainRight = 0.5f * (1.0f + pan);
    const auto fade = juce::jmin (length, 480);
    for (int i = 0, end = juce::jmin (length, out.getNumSamples() - start); i < end; ++i)
    {
        const auto index = (size_t) i % loop.size();
        const auto next = (index + 1) % loop.size();
        const auto sample = loop[index];
        loop[index] = 0.498f * (sample + loop[next]);

        const auto envelope = i >= length - fade ? (float) (length - i) / (float) fade : 1.0f;
        out.addSample (0, start + i, sample * envelope * gainLeft);
        out.addSample (1, start + i, sample * envelope * gainRight);
    }
}

// A kick drum: a sine falling from 150 Hz to 50 Hz with a fast decay.
void addKick (juce::AudioBuffer<float>& out, int start)
{
    const auto length = juce::jmin ((int) (0.35 * sampleRate), out.getNumSamples() - start);
    auto phase = 0.0;
    for (int i = 0; i < length; ++i)
    {
        const auto t = i / sampleRate;
        phase += juce::MathConstants<double>::twoPi * (50.0 + 100.0 * std::exp (-t / 0.03)) / sampleRate;
        out.addSample (0, start + i, (float) (std::sin (phase) * std::exp (-t / 0.12)));
    }
}

juce::AudioBuffer<float> makeSignal (const juce::String& kind, double bpm)
{
    const auto samplesPerBeat = sampleRate * 60.0 / bpm;
    const auto isPluck = kind == "pluck";
    juce::AudioBuffer<float> signal (isPluck ? 2 : 1, (int) std::ceil (beatsPerSignal * samplesPerBeat));
    signal.clear();

    if (isPluck)
    {
        juce::Random random (7);
        for (const auto& note : phrase)
            addPluck (signal, (int) (note.eighth * samplesPerBeat / 2.0), (int) (0.9 * samplesPerBeat), note.frequency, note.pan, random);
    }
    else
    {
        for (int beat = 0; beat < beatsPerSignal; ++beat)
            addKick (signal, (int) (beat * samplesPerBeat));
    }

    // -6 dBFS leaves the delay's repeats room above the dry signal.
    const auto peak = signal.getMagnitude (0, signal.getNumSamples());
    if (peak > 0.0f)
        signal.applyGain (0.5f / peak);
    return signal;
}
} // namespace

void runMakeTestSignal (const Options& options)
{
    const auto encoding = outputEncodingFor (options.output, options.floatOutput);
    checkOutputFolder (options.output);

    const auto signal = makeSignal (options.testSignal, options.bpm);
    PendingOutputFile output (options.output, encoding, sampleRate, signal.getNumChannels());
    output.write (signal, signal.getNumSamples());
    output.commit();
}
