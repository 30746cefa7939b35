#include "dsp/MakeupHistory.h"

#include <algorithm>
#include <cstddef>

void MakeupHistory::prepare (int maximumDelaySamples, float makeup)
{
    const int size = LagrangeDelayLine::ringSizeFor (maximumDelaySamples);
    buffer.assign ((std::size_t) size + 1, makeup);
    mask = size - 1;
    position = 0;
    newest = makeup;
    steadyWrites = size;
}

void MakeupHistory::keep (const Ring& r) noexcept
{
    position = r.position;
    newest = r.newest;
    steadyWrites = std::min (r.steadyWrites, mask + 1);
}

void MakeupHistory::skip (int n) noexcept
{
    position = (position - n) & mask;
}
