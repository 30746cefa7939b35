#pragma once

#include "dsp/Choices.h"
#include "dsp/SimdFloat.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

// The delay's small pure formulas, kept apart from the engine state so that
// each can be checked on its own. The per-sample ones are templates: T is
// float, or Float4 when the engine works on four samples (or both channels)
// at once, with the same result in every lane.
namespace DelayMath
{
using std::max;
using std::min;

// Length of each division in quarter notes, in choice order.
inline constexpr double kDivisionQuarters[choiceCount<Division>] = { 2.0, 1.0, 1.5, 0.5, 0.75, 1.0 / 3.0, 0.25, 0.375 };

inline constexpr float minDelayMs = 1.0f;
inline constexpr float maxDelayMs = 2000.0f;
inline constexpr float twoPi = 6.2831855f;

// Target delay in ms before smoothing and modulation, always in [1, 2000].
inline float targetDelayMs (bool sync, Division division, float timeMs, double bpm) noexcept
{
    float ms = timeMs;
    if (sync)
        ms = (float) ((60000.0 / std::max (bpm, 1.0)) * kDivisionQuarters[indexOf (division)]);
    if (ms < minDelayMs)
        return minDelayMs;
    return std::min (maxDelayMs, ms);
}

// Fractional delay in samples for smoothed time t and modulation offset m:
// never outside [1 ms, 2000 ms], never below 2 samples.
template <typename T>
inline T delaySamples (float sampleRate, T timeMs, T offsetMs) noexcept
{
    // Below 1 ms the seconds are 1 x 0.001, exactly 0.001.
    const T seconds = min (max (timeMs + offsetMs, T (minDelayMs)), T (maxDelayMs)) * T (0.001f);
    return max (T (sampleRate) * seconds, T (2.0f));
}

// Rational approximation of tanh (odd degree 13 over even degree 6), within
// a few float steps of std::tanh over the whole line at a fraction of its cost.
template <typename T>
inline T fastTanh (const T& x) noexcept
{
    const T limit (7.90531110763549805f);
    const T clamped = min (max (x, -limit), limit);
    const T x2 = clamped * clamped;
    T p (-2.76076847742355e-16f);
    p = p * x2 + T (2.00018790482477e-13f);
    p = p * x2 + T (-8.60467152213735e-11f);
    p = p * x2 + T (5.12229709037114e-08f);
    p = p * x2 + T (1.48572235717979e-05f);
    p = p * x2 + T (6.37261928875436e-04f);
    p = p * x2 + T (4.89352455891786e-03f);
    p = p * clamped;
    T q (1.19825839466702e-06f);
    q = q * x2 + T (1.18534705686654e-04f);
    q = q * x2 + T (2.26843463243900e-03f);
    q = q * x2 + T (4.89352518554385e-03f);
    return p / q;
}

// Soft saturation of a line input: unit gain for small signals at any amount.
template <typename T>
inline T saturate (const T& x, const T& amount, const T& drive) noexcept
{
    return amount * (fastTanh (drive * x) / drive - x) + x;
}

inline constexpr float saturationOnThreshold = 0.0001f;

// Makeup gain that restores the level saturate() takes from a 0.35 signal,
// with saturate()'s own tanh.
inline float saturationMakeup (float amount, float drive) noexcept
{
    if (amount <= saturationOnThreshold)
        return 1.0f;
    constexpr float level = 0.35f;
    const float gainAtLevel = (amount * (fastTanh (level * drive) / drive - level) + level) / level;
    const float makeup = 1.0f / std::max (gainAtLevel, 0.05f);
    if (makeup < 1.0f)
        return 1.0f;
    return std::min (makeup, 3.0f);
}

inline float lowCutCutoffHz (float lowCut, double sampleRate) noexcept
{
    if (lowCut < 20.0f)
        return 20.0f;
    return std::min ((float) (0.45 * sampleRate), lowCut);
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

// x = 2^e * m with m in [sqrt 1/2, sqrt 2); returns m and sets e.
inline float splitMantissa (float x, float& exponent) noexcept
{
    std::int32_t bits;
    std::memcpy (&bits, &x, sizeof (bits));
    const std::int32_t e = (bits - 0x3f3504f3) >> 23;
    exponent = (float) e;
    const std::int32_t mantissaBits = bits - e * (1 << 23);
    float m;
    std::memcpy (&m, &mantissaBits, sizeof (m));
    return m;
}

// log10 of a positive float to about 1e-7 without a library call. Zero and
// denormals give about -38, far below any level in use.
template <typename T>
inline T fastLog10 (const T& x) noexcept
{
    T exponent;
    const T m = splitMantissa (x, exponent);
    // ln m = 2 atanh z with z = (m - 1) / (m + 1), |z| < 0.172.
    const T z = (m - T (1.0f)) / (m + T (1.0f));
    const T z2 = z * z;
    const T lnM = T (2.0f) * z * (T (1.0f) + z2 * (T (0.33333333f) + z2 * (T (0.2f) + z2 * (T (0.14285715f) + z2 * T (0.11111111f)))));
    return exponent * T (0.30103f) + lnM * T (0.43429448f);
}

inline constexpr float duckFloorDb = -60.0f;

// Fraction of the ducking depth for a duck envelope: the envelope in dB
// (floored at -60) maps to 0 at or below -48 - sens dB and to 1 at or above
// -sens dB, linear in dB between.
template <typename T>
inline T duckFraction (const T& envelope, float sensDb) noexcept
{
    const T levelDb = max (T (20.0f) * fastLog10 (envelope), T (duckFloorDb));
    return min (max ((levelDb + T (sensDb) + T (48.0f)) / T (48.0f), T (0.0f)), T (1.0f));
}

// Dry/wet law: the dry signal stays at full level up to 50 %, the wet signal
// is at full level from 50 %. The gains depend on the mix alone, so they are
// formed once for both channels; the unit gains are exact, so
// dry x dryGain + wet x wetGain equals the two-branch form of the law.
template <typename T>
struct MixGains
{
    T dry, wet;
};

template <typename T>
inline MixGains<T> mixGains (T mix) noexcept
{
    const auto dryFull = mix <= T (0.5f);
    const T one (1.0f);
    return { select (dryFull, one, T (2.0f) * (one - mix)), select (dryFull, T (2.0f) * mix, one) };
}

template <typename T>
inline T mixLaw (const T& dry, const T& wet, const MixGains<T>& gains) noexcept
{
    return gains.dry * dry + gains.wet * wet;
}

// A read blended from the one it leaves to the one it reaches; at a share
// of 1 it is the reached read exactly.
template <typename T>
inline T crossfade (T from, T to, T share) noexcept
{
    return (T (1.0f) - share) * from + share * to;
}

// The lines keep running through the whole bypass ramp, so the repeats fade
// out with it instead of dropping out half way (a click with loud repeats);
// they freeze only once bypass is fully on.
inline bool linesRunDuringBypass (float smoothedBypass) noexcept
{
    return smoothedBypass < 1.0f;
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
