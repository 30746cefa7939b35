#include "dsp/LinearRamps.h"

void LinearRamps::addSteps (float* rowA, float* rowB, float* rowC, float* rowD, int n) noexcept
{
    const Float4 steps = Float4::load (step);
    Float4 value = Float4::load (current);
    // Four values of each lane, then one row per lane.
    const auto addFour = [&] (int i)
    {
        Float4 first = value = value + steps;
        Float4 second = value = value + steps;
        Float4 third = value = value + steps;
        Float4 fourth = value = value + steps;
        transpose (first, second, third, fourth);
        first.store (rowA + i);
        second.store (rowB + i);
        third.store (rowC + i);
        fourth.store (rowD + i);
    };
    int i = 0;
    for (; i + 4 <= n; i += 4)
        addFour (i);
    if (i < n)
    {
        // The run ends inside these four: the lanes reach the value of
        // the same adds, taken again up to its end.
        Float4 reached = value;
        for (int k = i; k < n; ++k)
            reached = reached + steps;
        addFour (i);
        value = reached;
    }
    // Steady lanes reach their own value again.
    value.store (current);

    float* const rows[lanes] = { rowA, rowB, rowC, rowD };
    for (int lane = 0; lane < lanes; ++lane)
    {
        if (countdown[lane] > n)
            countdown[lane] -= n;
        else if (countdown[lane] > 0)
            land (lane, rows[lane], n);
    }
}

void LinearRamps::land (int lane, float* row, int n) noexcept
{
    for (int i = countdown[lane] - 1; i < n; ++i)
        row[i] = target[lane];
    setCurrentAndTargetValue (lane, target[lane]);
}
