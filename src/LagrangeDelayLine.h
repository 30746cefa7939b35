#pragma once

#include "SimdFloat.h"

#include <cstddef>
#include <vector>

// Where and how to read one fractional delay: the first of four neighbouring
// samples and their third-order Lagrange weights.
struct alignas (16) LagrangeTap
{
    float weights[4];
    float frac;
    int offset;
};

// The fractional delay as JUCE's Lagrange3rd line splits and weighs it:
// integer part (moved back by one when it can be, so there is a sample of
// history before the point) and fractional part, then the four weights.
template <typename T>
inline void lagrangeSplit (T delay, T& whole, T& frac, T (&weights)[4]) noexcept
{
    whole = truncated (delay);
    frac = delay - whole;
    const T one (1.0f);
    const auto canMoveBack = one <= whole;
    frac = select (canMoveBack, frac + one, frac);
    whole = select (canMoveBack, whole - one, whole);

    const T d1 = frac - one;
    const T d2 = frac - T (2.f);
    const T d3 = frac - T (3.f);
    weights[0] = -d1 * d2 * d3 / T (6.f);
    weights[1] = d2 * d3 * T (0.5f);
    weights[2] = -d1 * d3 * T (0.5f);
    weights[3] = d1 * d2 / T (6.f);
}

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
    void clear() noexcept;

    // The taps for a row of delays, in whole groups of four (delays and taps
    // must have room for numDelays rounded up to a multiple of four).
    void tapsFor (const float* delays, LagrangeTap* taps, int numDelays) const noexcept;

    // The four samples a tap weighs, oldest last. The interpolated value is
    // s[0] * w[0] + frac * (s[1] * w[1] + s[2] * w[2] + s[3] * w[3]).
    const float* samplesFor (const LagrangeTap& tap) const noexcept { return buffer.data() + ((position + tap.offset) & mask); }

    // Stores the newest sample and moves the line on by one sample.
    void write (float sample) noexcept
    {
        buffer[(std::size_t) position] = sample;
        if (position < mirrored)
            buffer[(std::size_t) (position + mask + 1)] = sample;
        position = (position - 1) & mask;
    }

private:
    static constexpr int mirrored = 3;

    std::vector<float> buffer;
    int mask = 0;
    int position = 0;
    float maximumDelay = 0.0f;
};

// Reads two lines at once (left and right lanes), each with the sum order
// of the scalar formula above.
inline FloatPair readPair (const LagrangeDelayLine& left, const LagrangeTap& leftTap, const LagrangeDelayLine& right, const LagrangeTap& rightTap) noexcept
{
    const __m128 l = _mm_mul_ps (_mm_loadu_ps (left.samplesFor (leftTap)), _mm_load_ps (leftTap.weights));
    const __m128 r = _mm_mul_ps (_mm_loadu_ps (right.samplesFor (rightTap)), _mm_load_ps (rightTap.weights));
    const __m128 first = _mm_unpacklo_ps (l, r); // l0 r0 l1 r1
    const __m128 last = _mm_unpackhi_ps (l, r); // l2 r2 l3 r3
    const __m128 sum = _mm_add_ps (_mm_add_ps (_mm_movehl_ps (first, first), last), _mm_movehl_ps (last, last));
    const __m128 frac = _mm_unpacklo_ps (_mm_load_ss (&leftTap.frac), _mm_load_ss (&rightTap.frac));
    return FloatPair (_mm_add_ps (first, _mm_mul_ps (frac, sum)));
}
