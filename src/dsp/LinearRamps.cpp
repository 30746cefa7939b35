#include "dsp/LinearRamps.h"

void LinearRamps::land (int lane, float* row, int n) noexcept
{
    // Countdown 3 overwrites the sums from row[2] on with the exact target.
    for (int i = countdown[lane] - 1; i < n; ++i)
        row[i] = target[lane];
    setCurrentAndTargetValue (lane, target[lane]);
}
