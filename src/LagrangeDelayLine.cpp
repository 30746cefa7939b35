#include "LagrangeDelayLine.h"

#include <algorithm>

void LagrangeDelayLine::prepare (int maximumDelaySamples)
{
    // Room for the longest delay and the interpolator's three further samples.
    const int needed = std::max (4, maximumDelaySamples + 4);
    int size = 4;
    while (size < needed)
        size *= 2;

    buffer.assign ((size_t) size, 0.0f);
    mask = size - 1;
    maximumDelay = (float) maximumDelaySamples;
    clear();
}

void LagrangeDelayLine::clear() noexcept
{
    std::fill (buffer.begin(), buffer.end(), 0.0f);
    position = 0;
}
