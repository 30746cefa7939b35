#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

// The delay's small pure formulas, kept apart from the engine state so that
// each can be checked on its own.
namespace DelayMath
{
// Length of each "division" choice in quarter notes, in choice order.
inline constexpr double kDivisionQuarters[8] = { 2.0, 1.0, 1.5, 0.5, 0.75, 1.0 / 3.0, 0.25, 0.375 };

inline constexpr float minDelayMs = 1.0f;
inline constexpr float maxDelayMs = 2000.0f;
inline constexpr float twoPi = 6.2831855f;

// Target delay in ms before smoothing and modulation, always in [1, 2000].
inline float targetDelayMs (bool sync, float division, float timeMs, double bpm) noexcept
{
    float ms = timeMs;
    if (sync)
    {
        const auto index = std::clamp ((int) division, 0, 7);
        ms = (float) ((60000.0 / std::max (bpm, 1.0)) * kDivisionQuarters[index]);
    }
    if (ms < minDelayMs)
        return minDelayMs;
    return std::min (maxDelayMs, ms);
}

// Fractional delay in samples for smoothed time t and modulation offset m:
// never outside [1 ms, 2000 ms], never below 2 samples.
inline float delaySamples (float sampleRate, float timeMs, float offsetMs) noexcept
{
    const float a = timeMs + offsetMs;
    const float seconds = a < minDelayMs ? 0.001f : std::min (a, maxDelayMs) * 0.001f;
    return std::max (sampleRate * seconds, 2.0f);
}

// Rational approximation of tanh (odd degree 13 over even degree 6), within
// a few float steps of std::tanh over the whole line at a fraction of its cost.
inline float fastTanh (float x) noexcept
{
    const float clamped = std::clamp (x, -7.90531110763549805f, 7.90531110763549805f);
    if (std::abs (x) < 0.0004f)
        return x;
    const float x2 = clamped * clamped;
    float p = -2.76076847742355e-16f;
    p = p * x2 + 2.00018790482477e-13f;
    p = p * x2 + -8.60467152213735e-11f;
    p = p * x2 + 5.12229709037114e-08f;
    p = p * x2 + 1.48572235717979e-05f;
    p = p * x2 + 6.37261928875436e-04f;
    p = p * x2 + 4.89352455891786e-03f;
    p = p * clamped;
    float q = 1.19825839466702e-06f;
    q = q * x2 + 1.18534705686654e-04f;
    q = q * x2 + 2.26843463243900e-03f;
    q = q * x2 + 4.89352518554385e-03f;
    return p / q;
}

// a * b + c with one rounding. The float product is exact in double, so this
// matches fmaf except when the double sum lands on a float tie (about one
// case in 2^29, off by one float step), without a library call per sample.
inline float fusedMultiplyAdd (float a, float b, float c) noexcept
{
    return (float) ((double) a * (double) b + (double) c);
}

// Soft saturation of a line input: unit gain for small signals at any amount.
inline float saturate (float x, float amount, float drive) noexcept
{
    return fusedMultiplyAdd (amount, fastTanh (drive * x) / drive - x, x);
}

inline constexpr float saturationOnThreshold = 0.0001f;

// Makeup gain that restores the level saturate() takes from a 0.35 signal.
inline float saturationMakeup (float amount, float drive) noexcept
{
    if (amount <= saturationOnThreshold)
        return 1.0f;
    constexpr float level = 0.35f;
    const float gainAtLevel = (amount * (std::tanh (level * drive) / drive - level) + level) / level;
    const float makeup = 1.0f / std::max (gainAtLevel, 0.05f);
    if (makeup < 1.0f)
        return 1.0f;
    return std::min (makeup, 3.0f);
}

inline float lowCutCutoffHz (float hpf, double sampleRate) noexcept
{
    if (hpf < 20.0f)
        return 20.0f;
    return std::min ((float) (0.45 * sampleRate), hpf);
}

inline float toneCutoffHz (float tone, double sampleRate) noexcept
{
    if (tone < 200.0f)
        return 200.0f;
    return std::min ((float) (0.45 * sampleRate), tone);
}

inline float outputGain (float outputDb) noexcept
{
    return outputDb > -100.0f ? std::pow (10.0f, 0.05f * outputDb) : 0.0f;
}

// One-pole coefficient of the duck envelope for a time in ms (with its floor).
inline float envelopeCoefficient (float timeMs, float floorMs, float sampleRate) noexcept
{
    return std::exp (-1.0f / (std::max (timeMs, floorMs) * 0.001f * sampleRate));
}

// Fraction of the ducking depth for a detector level in dB: 0 at or below
// -48 - sens dB, 1 at or above -sens dB, linear in dB between.
inline float duckFractionForLevel (float levelDb, float sensDb) noexcept
{
    return std::clamp ((levelDb + sensDb + 48.0f) / 48.0f, 0.0f, 1.0f);
}

inline constexpr float duckFloorDb = -60.0f;

inline float envelopeLevelDb (float envelope) noexcept
{
    if (envelope > 0.0f)
        return std::max (20.0f * (std::log (envelope) * 0.43429448f), duckFloorDb);
    return duckFloorDb;
}

// The dB mapping of the duck envelope for one sensitivity, with the envelope
// levels beyond which the fraction is constant, so the logarithm is taken
// only in between.
struct DuckMapping
{
    explicit DuckMapping (float sens) noexcept
        : sensDb (sens),
          lowestDb (std::max (duckFloorDb, -48.0f - sens)),
          fractionAtLowest (duckFractionForLevel (lowestDb, sens)),
          lowestEnvelope (std::pow (10.0f, lowestDb * 0.05f)),
          fullEnvelope (std::pow (10.0f, -sens * 0.05f))
    {
    }

    float fraction (float envelope) const noexcept
    {
        if (envelope <= lowestEnvelope)
            return fractionAtLowest;
        if (envelope >= fullEnvelope)
            return 1.0f;
        return duckFractionForLevel (envelopeLevelDb (envelope), sensDb);
    }

    float sensDb, lowestDb, fractionAtLowest, lowestEnvelope, fullEnvelope;
};

enum class StereoMode
{
    stereo,
    pingPong,
    cross,
    midSide
};

inline StereoMode stereoModeFor (int index) noexcept
{
    switch (index)
    {
        case 1:
            return StereoMode::pingPong;
        case 2:
            return StereoMode::cross;
        case 3:
            return StereoMode::midSide;
        default:
            return StereoMode::stereo;
    }
}

struct LineInputs
{
    float left, right;
};

// What each delay line receives from the dry input and the filtered feedback.
template <StereoMode mode>
inline LineInputs routeLineInputs (float xL, float xR, float wetL, float wetR, float fb) noexcept
{
    if constexpr (mode == StereoMode::pingPong)
        return { 0.5f * (xL + xR) + fb * wetR, fb * wetL };
    else if constexpr (mode == StereoMode::cross)
        return { xL + fb * wetR, xR + fb * wetL };
    else if constexpr (mode == StereoMode::midSide)
    {
        const float mid = 0.5f * (xL + xR) + fb * (0.5f * (wetL + wetR));
        const float side = 0.5f * (xL - xR) + fb * (0.5f * (wetL - wetR));
        return { mid + side, mid - side };
    }
    else
        return { xL + fb * wetL, xR + fb * wetR };
}

// Dry/wet law: the dry signal stays at full level up to 50 %, the wet signal
// is at full level from 50 %.
inline float mixLaw (float dry, float wet, float mix) noexcept
{
    if (mix <= 0.5f)
        return dry + 2.0f * mix * wet;
    return 2.0f * (1.0f - mix) * dry + wet;
}

// Retarget rule of the smoothers: a target within float tolerance of the
// present one is no change.
inline bool withinFloatTolerance (float a, float b) noexcept
{
    if (! (std::isfinite (a) && std::isfinite (b)))
        return a == b;
    const float difference = std::abs (a - b);
    return difference <= std::numeric_limits<float>::min()
           || difference <= std::numeric_limits<float>::epsilon() * std::max (std::abs (a), std::abs (b));
}
} // namespace DelayMath
