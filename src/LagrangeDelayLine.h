#pragma once

#include <cstddef>
#include <vector>

// A single-channel fractional delay with third-order Lagrange interpolation,
// reading the same samples with the same arithmetic as
// juce::dsp::DelayLine<float, Lagrange3rd> driven by one popSample and one
// pushSample per sample. The storage is rounded up to a power of two so the
// ring wraps with a mask instead of a modulo.
class LagrangeDelayLine
{
public:
    // Allocates and clears; delays are limited to [0, maximumDelaySamples].
    void prepare (int maximumDelaySamples);
    void clear() noexcept;

    // The interpolated sample at the given delay; does not move the line.
    float read (float delaySamples) const noexcept
    {
        const float delay = delaySamples < 0.0f ? 0.0f : (delaySamples > maximumDelay ? maximumDelay : delaySamples);
        int delayInt = (int) delay;
        float delayFrac = delay - (float) delayInt;
        // The interpolator wants one sample of history on each side.
        if (delayInt >= 1)
        {
            delayFrac++;
            delayInt--;
        }

        const float* samples = buffer.data();
        const int index = position + delayInt;
        const float value1 = samples[index & mask];
        const float value2 = samples[(index + 1) & mask];
        const float value3 = samples[(index + 2) & mask];
        const float value4 = samples[(index + 3) & mask];

        const float d1 = delayFrac - 1.f;
        const float d2 = delayFrac - 2.f;
        const float d3 = delayFrac - 3.f;
        const float c1 = -d1 * d2 * d3 / 6.f;
        const float c2 = d2 * d3 * 0.5f;
        const float c3 = -d1 * d3 * 0.5f;
        const float c4 = d1 * d2 / 6.f;
        return value1 * c1 + delayFrac * (value2 * c2 + value3 * c3 + value4 * c4);
    }

    // Stores the newest sample and moves the line on by one sample.
    void write (float sample) noexcept
    {
        buffer[(std::size_t) position] = sample;
        position = (position - 1) & mask;
    }

private:
    std::vector<float> buffer;
    int mask = 0;
    int position = 0;
    float maximumDelay = 0.0f;
};
