#pragma once

#include "dsp/SimdFloat.h"

#include <vector>

// The fractional delay as JUCE's Lagrange3rd line splits and weighs it:
// integer part (moved back by one when it can be, so there is a sample of
// history before the point) and fractional part, then the four weights.
template <typename T>
inline void lagrangeSplit (T delay, T& whole, T& frac, T (&weights)[4]) noexcept
{
    whole = truncated (delay);
    frac = delay - whole;
    const T one (1.0f);
    // Adding or taking away 0 leaves these non-negative values unchanged.
    const T step = select (one <= whole, one, T (0.0f));
    frac = frac + step;
    whole = whole - step;

    const T d1 = frac - one;
    const T d2 = frac - T (2.f);
    const T d3 = frac - T (3.f);
    weights[0] = -d1 * d2 * d3 / T (6.f);
    weights[1] = d2 * d3 * T (0.5f);
    weights[2] = -d1 * d3 * T (0.5f);
    weights[3] = d1 * d2 / T (6.f);
}

// Where and how to read a run of up to 16 fractional delays: per delay the
// first of four neighbouring samples, the fractional part and the four
// Lagrange weights. The interpolated value is
// s[0] * w[0] + frac * (s[1] * w[1] + s[2] * w[2] + s[3] * w[3]).
struct LagrangeTaps
{
    static constexpr int capacity = 16;
    alignas (16) float weights[capacity][4] {};
    alignas (16) float frac[capacity] {};
    alignas (16) int offset[capacity] {};
};

// A single-channel fractional delay with third-order Lagrange interpolation.
// It reads the same samples with the same arithmetic as
// juce::dsp::DelayLine<float, Lagrange3rd> driven by one popSample and one
// pushSample per sample. The storage is a power of two, so the ring wraps
// with a mask, and the first three samples are mirrored past its end, so the
// four samples of a read always lie side by side.
class LagrangeDelayLine
{
public:
    // Allocates and clears; delays are limited to [0, maximumDelaySamples].
    void prepare (int maximumDelaySamples);
    // The power-of-two ring that holds such a line.
    static int ringSizeFor (int maximumDelaySamples) noexcept;
    void clear() noexcept;

    // The taps for the first numDelays delays, worked out in whole groups of
    // four (delays has room for them).
    void tapsFor (const float* delays, int numDelays, LagrangeTaps& taps) const noexcept;

    // The storage and position for a run of samples, held in registers while
    // the run lasts; keep() stores the position back.
    struct Ring
    {
        float* data;
        int mask;
        int position;

        const float* samplesFor (const LagrangeTaps& taps, int i) const noexcept { return data + ((position + taps.offset[i]) & mask); }

        // Stores the newest sample and moves the ring on by one sample.
        void write (float sample) noexcept
        {
            data[position] = sample;
            if (position < mirrored)
                data[position + mask + 1] = sample;
            position = (position - 1) & mask;
        }
    };

    Ring ring() noexcept { return { buffer.data(), mask, position }; }
    void keep (const Ring& r) noexcept { position = r.position; }

private:
    static constexpr int mirrored = 3;

    std::vector<float> buffer;
    int mask = 0;
    int position = 0;
    float maximumDelay = 0.0f;
};

// Reads two lines at once (left and right lanes), each with the sum order
// of the scalar formula.
inline FloatPair readPair (const LagrangeDelayLine::Ring& left, const LagrangeTaps& leftTaps, const LagrangeDelayLine::Ring& right, const LagrangeTaps& rightTaps, int i) noexcept
{
    const Float4 l = Float4::loadUnaligned (left.samplesFor (leftTaps, i)) * Float4::load (leftTaps.weights[i]);
    const Float4 r = Float4::loadUnaligned (right.samplesFor (rightTaps, i)) * Float4::load (rightTaps.weights[i]);
    return weightedSums (l, r, leftTaps.frac[i], rightTaps.frac[i]);
}
