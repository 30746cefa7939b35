#include "dsp/LagrangeDelayLine.h"

#include <algorithm>
#include <cstddef>

void LagrangeDelayLine::prepare (int maximumDelaySamples)
{
    // Room for the longest delay and the interpolator's three older samples.
    const int needed = std::max (0, maximumDelaySamples) + 4;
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

void LagrangeDelayLine::tapsFor (const float* delays, int numDelays, LagrangeTaps& taps) const noexcept
{
    const Float4 longest (maximumDelay);
    for (int first = 0; first < numDelays; first += 4)
    {
        const Float4 delay = min (max (Float4::loadUnaligned (delays + first), Float4()), longest);

        Float4 whole, frac, weights[4];
        lagrangeSplit (delay, whole, frac, weights);
        frac.store (taps.frac + first);
        _mm_store_si128 (reinterpret_cast<__m128i*> (taps.offset + first), _mm_cvttps_epi32 (whole.v));

        // Four delays' weights side by side, then one row per delay.
        __m128 w0 = weights[0].v, w1 = weights[1].v, w2 = weights[2].v, w3 = weights[3].v;
        _MM_TRANSPOSE4_PS (w0, w1, w2, w3);
        _mm_store_ps (taps.weights[first], w0);
        _mm_store_ps (taps.weights[first + 1], w1);
        _mm_store_ps (taps.weights[first + 2], w2);
        _mm_store_ps (taps.weights[first + 3], w3);
    }
}
