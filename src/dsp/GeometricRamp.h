#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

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
            skipFactor = powerAsFloat (ratio, n);
        }
        current *= skipFactor;
        countdown -= n;
        return current;
    }

private:
    // (float) std::pow ((double) r, n). For 16, the control interval, four
    // squarings in double come within 7 double steps of the power (the first
    // is exact); the float nearest them is the float nearest pow's result
    // whenever both lie clear of the float's rounding bounds, which fails
    // about once in ten million, and then pow decides.
    static float powerAsFloat (float r, int n) noexcept
    {
        if (n == 16 && r > 0.0f)
        {
            const double r2 = (double) r * (double) r;
            const double r4 = r2 * r2, r8 = r4 * r4, r16 = r8 * r8;
            const float nearest = (float) r16;
            if (std::numeric_limits<float>::min() < nearest && nearest < std::numeric_limits<float>::max())
            {
                // Both neighbours' halfway points; 2^-48 of the power covers
                // the squarings' error and pow's.
                const double doubt = r16 * 0x1p-48;
                const double below = 0.5 * ((double) nearest + (double) neighbour (nearest, -1));
                const double above = 0.5 * ((double) nearest + (double) neighbour (nearest, 1));
                if (below < r16 - doubt && r16 + doubt < above)
                    return nearest;
            }
        }
        return (float) std::pow ((double) r, n);
    }

    // The next positive normal float below (-1) or above (+1) x.
    static float neighbour (float x, std::int32_t step) noexcept
    {
        std::int32_t bits;
        std::memcpy (&bits, &x, sizeof (bits));
        bits += step;
        std::memcpy (&x, &bits, sizeof (x));
        return x;
    }

    float current = 1.0f, target = 1.0f, ratio = 1.0f, skipFactor = 1.0f;
    int countdown = 0, stepsToTarget = 0, skipped = 0;
};
