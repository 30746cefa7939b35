#pragma once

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

private:
    float current = 0.0f, target = 0.0f, step = 0.0f;
    int countdown = 0, stepsToTarget = 0;
};
