/*
 * Allocates and zeroes the ring that the header's reads and writes run over; prepare sets the
 * storage and mask they need, so it comes first.
 */
#include "dsp/LagrangeDelayLine.h"

#include <algorithm>
#include <cstddef>

int LagrangeDelayLine::ringSizeFor (int maximumDelaySamples) noexcept
{
    // Room for the longest delay and the interpolator's three older samples.
    const int needed = std::max (0, maximumDelaySamples) + 4;
    int size = 4;
    // A maximum of 100 needs 104 and gets 128; only a power of two lets size - 1 serve as the wrap
    // mask.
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

int LagrangeDelayLine::clearFrom (int from, int count) noexcept
{
    // Once from reaches the end, nothing is cleared and the storage size comes back.
    const int to = std::min ((int) buffer.size(), from + count);
    if (from < to)
        std::fill (buffer.begin() + from, buffer.begin() + to, 0.0f);
    return to;
}

void LagrangeDelayLine::clear() noexcept
{
    std::fill (buffer.begin(), buffer.end(), 0.0f);
    position = 0;
}
