/*
 * Sets up the ring buffer of a fractional delay and turns rows of delay times into read taps, four
 * at a time. prepare must run first, as tapsFor limits its delays to the maximum set there.
 */
#include "LagrangeDelayLine.h"

#include <algorithm>

void LagrangeDelayLine::prepare (int maximumDelaySamples)
{
    // Room for the longest delay and the interpolator's three older samples.
    const int needed = std::max (0, maximumDelaySamples) + 4;
    // Doubling keeps the size a power of two, which the mask needs: a maximum of 100 needs 104, so
    // the size is 128 and the mask 127.
    int size = 4;
    while (size < needed)
        size *= 2;

    buffer.assign ((std::size_t) (size + mirrored), 0.0f);
    mask = size - 1;
    maximumDelay = (float) std::max (0, maximumDelaySamples);
    clear();
}

void LagrangeDelayLine::clear() noexcept
{
    std::fill (buffer.begin(), buffer.end(), 0.0f);
    position = 0;
}

void LagrangeDelayLine::tapsFor (const float* delays, LagrangeTap* taps, int numDelays) const noexcept
{
    const Float4 longest (maximumDelay);
    for (int first = 0; first < numDelays; first += 4)
    {
        // Limits each delay to between 0 and the prepared maximum.
        const Float4 delay = min (max (Float4::loadUnaligned (delays + first), Float4()), longest);

        Float4 whole, frac, weights[4];
        lagrangeSplit (delay, whole, frac, weights);

        // Four samples' weights side by side, then one tap per sample.
        __m128 w0 = weights[0].v, w1 = weights[1].v, w2 = weights[2].v, w3 = weights[3].v;
        // Turns one row per weight into one row per delay.
        _MM_TRANSPOSE4_PS (w0, w1, w2, w3);
        alignas (16) float fracs[4];
        alignas (16) int offsets[4];
        frac.store (fracs);
        _mm_store_si128 (reinterpret_cast<__m128i*> (offsets), _mm_cvttps_epi32 (whole.v));

        const __m128 rows[4] = { w0, w1, w2, w3 };
        for (int i = 0; i < 4; ++i)
        {
            LagrangeTap& tap = taps[first + i];
            _mm_store_ps (tap.weights, rows[i]);
            tap.frac = fracs[i];
            tap.offset = offsets[i];
        }
    }
}
