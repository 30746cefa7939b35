#pragma once

#include "dsp/SimdFloat.h"

#include <cmath>

// A linear ramp with the arithmetic of juce::SmoothedValue<float, Linear>:
// the same steps, the same float sums, the same landing on the target. It
// hands out a run of values at once, so a ramp costs an add per sample
// instead of a call's bookkeeping.
class LinearRamp
{
public:
    // The number of steps is floor (seconds x rate); the value stays.
    void reset (double sampleRate, double rampSeconds) noexcept
    {
        stepsToTarget = (int) std::floor (rampSeconds * sampleRate);
        setCurrentAndTargetValue (target);
    }

    void setCurrentAndTargetValue (float value) noexcept
    {
        target = current = value;
        countdown = 0;
        // Adding -0 leaves every float as it is, either zero included: a
        // steady ramp's runs by adds stay on its value.
        step = -0.0f;
    }

    // A new target starts a ramp of the full number of steps from the
    // present value; an unchanged one changes nothing.
    void setTargetValue (float value) noexcept
    {
        if (value == target)
            return;
        if (stepsToTarget <= 0)
        {
            setCurrentAndTargetValue (value);
            return;
        }
        target = value;
        countdown = stepsToTarget;
        step = (target - current) / (float) countdown;
    }

    float getTargetValue() const noexcept { return target; }
    bool isSmoothing() const noexcept { return countdown > 0; }

    // The next n values, as n calls of getNextValue would give them.
    void takeValues (float* row, int n) noexcept;

    // The next n values (n at most 16) of four ramps at once, one ramp per
    // lane, each lane with the same adds as takeValues. The rows are aligned
    // and hold whole groups of four; values past n are left stale.
    static void takeValuesOfFour (LinearRamp& a, LinearRamp& b, LinearRamp& c, LinearRamp& d, float* rowA, float* rowB, float* rowC, float* rowD, int n) noexcept
    {
        Float4 value (a.current, b.current, c.current, d.current);
        const Float4 step (a.step, b.step, c.step, d.step);
        for (int i = 0; i < n; i += 4)
        {
            Float4 first = value = value + step;
            Float4 second = value = value + step;
            Float4 third = value = value + step;
            Float4 fourth = value = value + step;
            transpose (first, second, third, fourth);
            first.store (rowA + i);
            second.store (rowB + i);
            third.store (rowC + i);
            fourth.store (rowD + i);
        }
        a.endRun (rowA, n);
        b.endRun (rowB, n);
        c.endRun (rowC, n);
        d.endRun (rowD, n);
    }

private:
    // Ends a run of n values written into row by adds alone.
    void endRun (float* row, int n) noexcept
    {
        if (countdown > n)
        {
            current = row[n - 1];
            countdown -= n;
        }
        else if (countdown > 0)
            land (row, n);
    }
    // The last step of a ramp lands on its target.
    void land (float* row, int n) noexcept;

    float current = 0.0f, target = 0.0f, step = -0.0f;
    int countdown = 0, stepsToTarget = 0;
};
