#pragma once

#include "dsp/NearestFloat.h"
#include "dsp/SimdFloat.h"

#include <cmath>

// Coefficients of juce::dsp::StateVariableTPTFilter<float> at its default
// resonance (1/sqrt 2, Butterworth), computed the same way. Both channels of
// a filter pair share them, and the tangent is taken only when the cutoff
// moves.
struct StateVariableCoefficients
{
    void setCutoff (float cutoffHz, double sampleRate) noexcept
    {
        if (cutoffHz == cutoff && sampleRate == rate)
            return;
        cutoff = cutoffHz;
        rate = sampleRate;
        g = NearestFloat::tangent (pi * cutoffHz / sampleRate);
        h = static_cast<float> (1.0 / (1.0 + R2 * g + g * g));
        gPlusR2 = g + R2;
    }

    static constexpr double pi = 3.141592653589793238;
    inline static const float R2 = static_cast<float> (1.0 / static_cast<float> (1.0 / std::sqrt (2.0)));

    float g = 0.0f, h = 0.0f, gPlusR2 = 0.0f;
    float cutoff = -1.0f;
    double rate = 0.0;
};

// The two integrator states of the filter and its per-sample step, with the
// arithmetic of juce::dsp::StateVariableTPTFilter::processSample. T is float
// or a register of lanes, each lane a filter of its own.
template <typename T>
struct StateVariableFilter
{
    // The coefficients widened to T, once per run of samples.
    struct Step
    {
        explicit Step (const StateVariableCoefficients& c) noexcept : g (c.g), h (c.h), gPlusR2 (c.gPlusR2) {}
        // One set for lanes 0 and 1, another for lanes 2 and 3.
        Step (const StateVariableCoefficients& low, const StateVariableCoefficients& high) noexcept
            : g (low.g, low.g, high.g, high.g), h (low.h, low.h, high.h, high.h), gPlusR2 (low.gPlusR2, low.gPlusR2, high.gPlusR2, high.gPlusR2)
        {
        }
        T g, h, gPlusR2;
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
    T process (const Step& c, T input, T& yHP) noexcept
    {
        yHP = c.h * (input - s1 * c.gPlusR2 - s2);
        const T yBP = yHP * c.g + s1;
        s1 = yHP * c.g + yBP;
        const T yLP = yBP * c.g + s2;
        s2 = yBP * c.g + yLP;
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
