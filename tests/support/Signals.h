#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <algorithm>
#include <cmath>
#include <vector>

// Test signals, and what the tests measure in what comes out.
namespace Signals
{
// Calls render (start, size) for consecutive blocks of a signal of that
// length, whose sizes repeat the given pattern.
template <typename Render>
void forEachBlock (int length, const std::vector<int>& blockSizes, Render&& render)
{
    size_t next = 0;
    for (int start = 0; start < length;)
    {
        const int size = std::min (blockSizes[next++ % blockSizes.size()], length - start);
        render (start, size);
        start += size;
    }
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

// Noise, loud for 2000 samples in every 9000 and quiet between.
inline juce::AudioBuffer<float> programme (int channels, int length)
{
    juce::AudioBuffer<float> io (channels, length);
    juce::Random random (21);
    for (int c = 0; c < channels; ++c)
        for (int i = 0; i < length; ++i)
            io.setSample (c, i, (i % 9000 < 2000 ? 0.8f : 0.05f) * (random.nextFloat() - 0.5f));
    return io;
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
} // namespace Signals
