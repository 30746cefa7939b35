#include "dsp/TimeFade.h"

#include <algorithm>
#include <cmath>

namespace
{
// Room past the end for a run of 16 shares rounded up to whole groups of four.
constexpr int padding = 20;
} // namespace

void TimeFade::prepare (double sampleRate)
{
    length = std::max (1, (int) std::lround (seconds * sampleRate));
    restLength = (int) std::lround (restSeconds * sampleRate);
    shares.assign ((size_t) (length + padding), 1.0f);
    const double pi = 3.14159265358979323846;
    for (int k = 0; k < length; ++k)
        shares[(size_t) k] = (float) (0.5 - 0.5 * std::cos (pi * (k + 1) / length));
    position = length + restLength;
    running = false;
}
