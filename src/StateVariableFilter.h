#pragma once

#include <cmath>

// The arithmetic of juce::dsp::StateVariableTPTFilter<float> at its default
// resonance (1/sqrt 2, Butterworth), split so that both channels share one
// set of coefficients and the tangent is taken only when the cutoff moves.
struct StateVariableCoefficients
{
    void setCutoff (float cutoffHz, double sampleRate) noexcept
    {
        if (cutoffHz == cutoff && sampleRate == rate)
            return;
        cutoff = cutoffHz;
        rate = sampleRate;
        g = static_cast<float> (std::tan (pi * cutoffHz / sampleRate));
        h = static_cast<float> (1.0 / (1.0 + R2 * g + g * g));
        gPlusR2 = g + R2;
    }

    static constexpr double pi = 3.141592653589793238;
    inline static const float R2 = static_cast<float> (1.0 / static_cast<float> (1.0 / std::sqrt (2.0)));

    float g = 0.0f, h = 0.0f, gPlusR2 = 0.0f;
    float cutoff = -1.0f;
    double rate = 0.0;
};

// The two integrator states of one channel.
struct StateVariableFilter
{
    float highPass (const StateVariableCoefficients& c, float input) noexcept
    {
        const float yHP = c.h * (input - s1 * c.gPlusR2 - s2);
        advance (c, yHP);
        return yHP;
    }

    float lowPass (const StateVariableCoefficients& c, float input) noexcept
    {
        const float yHP = c.h * (input - s1 * c.gPlusR2 - s2);
        return advance (c, yHP);
    }

    void reset() noexcept { s1 = s2 = 0.0f; }

    float s1 = 0.0f, s2 = 0.0f;

private:
    // Moves both integrators on and returns the low-pass output.
    float advance (const StateVariableCoefficients& c, float yHP) noexcept
    {
        const float yBP = yHP * c.g + s1;
        s1 = yHP * c.g + yBP;
        const float yLP = yBP * c.g + s2;
        s2 = yBP * c.g + yLP;
        return yLP;
    }
};
