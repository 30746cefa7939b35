#include "dsp/LagrangeDelayLine.h"

#include <algorithm>
#include <cstddef>

int LagrangeDelayLine::ringSizeFor (int maximumDelaySamples) noexcept
{
    // Room for the longest delay and the interpolator's three older samples.
    const int needed = std::max (0, maximumDelaySamples) + 4;
    int size = 4;
    while (size < needed)
        size *= 2;
    return size;
}

void LagrangeDelayLine::prepare (int maximumDelaySamples)
{
    const int size = ringSizeFor (maximumDelaySamples);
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

float LagrangeDelayLine::tapsFor (const float* delays, int numDelays, LagrangeTaps& taps) const noexcept
{
    const Float4 longest (maximumDelay);
    Float4 shortest = longest;
    Float4 index (0.0f, 1.0f, 2.0f, 3.0f); // of each delay in the run
    for (int first = 0; first < numDelays; first += 4)
    {
        const Float4 delay = min (max (Float4::loadUnaligned (delays + first), Float4()), longest);

        Float4 whole, frac, weights[4];
        lagrangeSplit (delay, whole, frac, weights);
        frac.store (taps.frac + first);
        storeTruncated (whole - index, taps.offset + first);
        for (int k = 0; k < 4; ++k)
            weights[k].store (taps.weights[k] + first);

        const int inRun = numDelays - first;
        shortest = min (shortest, inRun >= 4 ? whole : select (lanesBelow (inRun), whole, longest));
        index = index + Float4 (4.0f);
    }
    return shortest.smallest();
}
