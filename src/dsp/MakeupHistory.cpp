#include "dsp/MakeupHistory.h"

#include <cstddef>

void MakeupHistory::prepare (int maximumDelaySamples, float makeup)
{
    const int size = LagrangeDelayLine::ringSizeFor (maximumDelaySamples);
    // The extra slot mirrors slot 0 for reads at place + 1.
    buffer.assign ((std::size_t) size + 1, makeup);
    mask = size - 1;
    position = 0;
    newest = makeup;
    // A full ring's count makes holdsOnly (makeup) true at once.
    steadyWrites = size;
}
