#pragma once

#include "dsp/NearestFloat.h"
#include "dsp/SimdFloat.h"

#include <cmath>

// Coefficients of juce::dsp::StateVariableTPTFilter<float> at its default
// resonance (1/sqrt 2, Butterworth), computed the same way, and the step
// they give as increments on the filter's two states. Both channels of a
// filter pair share them, and they are worked out only when the cutoff
// moves.
struct StateVariableCoefficients
{
    void setCutoff (float cutoffHz, double sampleRate) noexcept
    {
        if (cutoffHz == cutoff && sampleRate == rate)
            return;
        cutoff = cutoffHz;
        rate = sampleRate;
        const float g = NearestFloat::tangent (pi * cutoffHz / sampleRate);
        h = static_cast<float> (1.0 / (1.0 + R2 * g + g * g));
        const float gPlusR2 = g + R2;
        hR = h * gPlusR2;
        const float twoG = 2.0f * g;
        a1 = twoG * h;
        b1 = a1 * gPlusR2;
        a2 = twoG * g * h;
        b2 = twoG * (1.0f - g * hR);
    }

    static constexpr double pi = 3.141592653589793238;
    inline static const float R2 = static_cast<float> (1.0 / static_cast<float> (1.0 / std::sqrt (2.0)));

    // With d = input - s2: high pass h d - hR s1; s1 grows by a1 d - b1 s1,
    // s2 by a2 d + b2 s1.
    float h = 0.0f, hR = 0.0f, a1 = 0.0f, b1 = 0.0f, a2 = 0.0f, b2 = 0.0f;
    float cutoff = -1.0f;
    double rate = 0.0;
};

// The two integrator states of the filter and its per-sample step: JUCE's
// StateVariableTPTFilter::processSample rearranged so that each state moves
// on by an increment formed straight from both states. From one sample's
// states to the next there are then a product and two sums instead of seven
// dependent operations, which is what bounds a run of samples. T is float or
// a register of lanes, each lane a filter of its own.
template <typename T>
struct StateVariableFilter
{
    // The coefficients widened to T, once per run of samples.
    struct Step
    {
        explicit Step (const StateVariableCoefficients& c) noexcept : h (c.h), hR (c.hR), a1 (c.a1), b1 (c.b1), a2 (c.a2), b2 (c.b2) {}
        // One set for lanes 0 and 1, another for lanes 2 and 3.
        Step (const StateVariableCoefficients& low, const StateVariableCoefficients& high) noexcept
            : h (low.h, low.h, high.h, high.h),
              hR (low.hR, low.hR, high.hR, high.hR),
              a1 (low.a1, low.a1, high.a1, high.a1),
              b1 (low.b1, low.b1, high.b1, high.b1),
              a2 (low.a2, low.a2, high.a2, high.a2),
              b2 (low.b2, low.b2, high.b2, high.b2)
        {
        }
        T h, hR, a1, b1, a2, b2;
    };

    T highPass (const Step& c, T input) noexcept
    {
        T yHP;
        process (c, input, yHP);
        return yHP;
    }

    T lowPass (const Step& c, T input) noexcept
    {
        T yHP;
        return process (c, input, yHP);
    }

    // One sample: returns the low-pass output and gives the high-pass one.
    // The band pass is s1 + g yHP and s2 grows by 2 g times it, so the low
    // pass, s2 + g x band pass, lies half way along that increment.
    T process (const Step& c, T input, T& yHP) noexcept
    {
        const T d = input - s2;
        const T s2Increment = c.a2 * d + c.b2 * s1;
        yHP = c.h * d - c.hR * s1;
        s1 = s1 + (c.a1 * d - c.b1 * s1);
        const T yLP = s2 + T (0.5f) * s2Increment;
        s2 = s2 + s2Increment;
        return yLP;
    }

    // The same, moving on only the lanes in m.
    T processLanes (const Step& c, T input, T& yHP, SimdMask m) noexcept
    {
        const T s1Before = s1, s2Before = s2;
        const T yLP = process (c, input, yHP);
        s1 = select (m, s1, s1Before);
        s2 = select (m, s2, s2Before);
        return yLP;
    }

    void reset() noexcept { s1 = s2 = T (0.0f); }

    T s1 { 0.0f }, s2 { 0.0f };
};
