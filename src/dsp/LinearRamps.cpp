#include "dsp/LinearRamp.h"

#include <algorithm>

void LinearRamp::takeValues (float* row, int n) noexcept
{
    const int added = std::min (n, countdown - 1);
    float value = current;
    int i = 0;
    // Four at a time: each value is still the previous one plus the step.
    for (; i + 4 <= added; i += 4)
    {
        row[i] = value += step;
        row[i + 1] = value += step;
        row[i + 2] = value += step;
        row[i + 3] = value += step;
    }
    for (; i < added; ++i)
        row[i] = value += step;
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

void LinearRamp::land (float* row, int n) noexcept
{
    for (int i = countdown - 1; i < n; ++i)
        row[i] = target;
    setCurrentAndTargetValue (target);
}
