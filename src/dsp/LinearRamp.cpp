/*
 * Writes a run of ramp values by repeated adds, then the exact target.
 */
#include "dsp/LinearRamp.h"

#include <algorithm>

void LinearRamp::takeValues (float* row, int n) noexcept
{
    // The ramp's last step is not added: countdown 3 and n 5 give two sums, then three targets.
    const int added = std::min (n, countdown - 1);
    float value = current;
    int i = 0;
    for (; i < added; ++i)
    {
        value += step;
        row[i] = value;
    }
    if (countdown > n)
    {
        current = value;
        countdown -= n;
        return;
    }
    setCurrentAndTargetValue (target);
    for (; i < n; ++i)
        row[i] = target;
}
