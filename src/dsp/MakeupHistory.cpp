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

void MakeupHistory::Ring::writeRun (const float* makeups, int n) noexcept
{
    // Four at a time while none of them lands on the mirrored first slot,
    // then one by one. Storage and position stay in registers: the stores
    // could alias them.
    float* const storage = data;
    int at = position;
    const int fours = std::min (n, at) / 4;
    int i = 0;
    for (; i < 4 * fours; i += 4)
    {
        at -= 4;
        Float4::loadUnaligned (makeups + i).reversed().storeUnaligned (storage + at + 1);
    }
    position = at;
    if (i > 0)
    {
        // As many writes of the newest makeup in a row as write() counts.
        const float last = makeups[i - 1];
        int same = 1;
        while (same < i && makeups[i - 1 - same] == last)
            ++same;
        steadyWrites = same == i && last == newest ? steadyWrites + i : same;
        newest = last;
    }
    for (; i < n; ++i)
        write (makeups[i]);
}
