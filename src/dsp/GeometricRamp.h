#pragma once

#include "dsp/NearestFloat.h"

#include <cmath>

// A ramp of equal ratios with the arithmetic of
// juce::SmoothedValue<float, Multiplicative>. It is only ever skipped, by
// the same number of samples each time, so the power of the ratio for that
// skip is taken once per ramp instead of once per skip.
class GeometricRamp
{
public:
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
        ratio = std::exp ((std::log (std::abs (target)) - std::log (std::abs (current))) / (float) countdown);
        skipped = 0;
    }

    float getTargetValue() const noexcept { return target; }
    bool isSmoothing() const noexcept { return countdown > 0; }

    // Moves on by n samples and returns the value reached: the ratio to the
    // power n, in double, or the target once the ramp ends.
    float skip (int n) noexcept
    {
        if (n >= countdown)
        {
            setCurrentAndTargetValue (target);
            return target;
        }
        if (n != skipped)
        {
            skipped = n;
            skipFactor = NearestFloat::power (ratio, n);
        }
        current *= skipFactor;
        countdown -= n;
        return current;
    }

private:
    float current = 1.0f, target = 1.0f, ratio = 1.0f, skipFactor = 1.0f;
    int countdown = 0, stepsToTarget = 0, skipped = 0;
};
