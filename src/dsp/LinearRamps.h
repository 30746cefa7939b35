#pragma once

#include "dsp/SimdFloat.h"

#include <cmath>

// Four linear ramps, a lane each, with the arithmetic of
// juce::SmoothedValue<float, Linear>: the same steps, the same float sums,
// the same landing on the target. Their state lies side by side, so a run
// of all four costs one add per sample for all of them instead of a call's
// bookkeeping per ramp and sample.
class LinearRamps
{
public:
    static constexpr int lanes = 4;
    static constexpr int rowLength = 16; // the longest run

    // The number of steps is floor (seconds x rate); the value stays.
    void reset (int lane, double sampleRate, double rampSeconds) noexcept
    {
        stepsToTarget[lane] = (int) std::floor (rampSeconds * sampleRate);
        setCurrentAndTargetValue (lane, target[lane]);
    }

    void setCurrentAndTargetValue (int lane, float value) noexcept
    {
        target[lane] = current[lane] = value;
        countdown[lane] = 0;
        // Adding -0 leaves every float as it is, either zero included: a
        // steady lane's runs by adds stay on its value.
        step[lane] = -0.0f;
    }

    // A new target starts a ramp of the full number of steps from the
    // present value; an unchanged one changes nothing.
    void setTargetValue (int lane, float value) noexcept
    {
        if (value == target[lane])
            return;
        if (stepsToTarget[lane] <= 0)
        {
            setCurrentAndTargetValue (lane, value);
            return;
        }
        target[lane] = value;
        countdown[lane] = stepsToTarget[lane];
        step[lane] = (value - current[lane]) / (float) countdown[lane];
    }

    float getTargetValue (int lane) const noexcept { return target[lane]; }
    float getCurrentValue (int lane) const noexcept { return current[lane]; }
    bool isSmoothing (int lane) const noexcept { return countdown[lane] > 0; }
    bool isSteady() const noexcept { return (countdown[0] | countdown[1] | countdown[2] | countdown[3]) == 0; }

    // Each lane's row filled with its value, as a steady lane's run gives.
    void fill (float* rowA, float* rowB, float* rowC, float* rowD) const noexcept
    {
        fill (rowA, target[0]);
        fill (rowB, target[1]);
        fill (rowC, target[2]);
        fill (rowD, target[3]);
    }

    // The next n values (1 to rowLength) of each lane into its row, as n
    // calls of getNextValue would give them. While no lane moves, each row
    // is filled with its value; else the values past n are left stale. The
    // rows are aligned and hold rowLength values.
    void takeValues (float* rowA, float* rowB, float* rowC, float* rowD, int n) noexcept
    {
        if (isSteady())
            fill (rowA, rowB, rowC, rowD);
        else
            addSteps (rowA, rowB, rowC, rowD, n);
    }

private:
    static void fill (float* row, float value) noexcept
    {
        const Float4 values (value);
        for (int i = 0; i < rowLength; i += 4)
            values.store (row + i);
    }

    // The run by adds alone, every lane at once; then each moving lane's
    // count goes on, and a lane whose ramp ends inside the run lands.
    void addSteps (float* rowA, float* rowB, float* rowC, float* rowD, int n) noexcept;
    // The last step of a ramp lands on its target.
    void land (int lane, float* row, int n) noexcept;

    alignas (16) float current[lanes] {}, target[lanes] {}, step[lanes] { -0.0f, -0.0f, -0.0f, -0.0f };
    int countdown[lanes] {}, stepsToTarget[lanes] {};
};

inline void LinearRamps::addSteps (float* rowA, float* rowB, float* rowC, float* rowD, int n) noexcept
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
