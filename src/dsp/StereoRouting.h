#pragma once

#include "dsp/Choices.h"
#include "dsp/DelayMath.h"

// What each delay line receives in each stereo mode: the dry input and the
// filtered repeats routed, then saturated. T is float, or Float4 for four
// samples at once, with the same result in every lane.
namespace StereoRouting
{
template <typename T>
struct LinePair
{
    T left, right;
};

// The dry input and the feedback of each line's repeats, routed.
template <StereoMode mode, typename T>
LinePair<T> routeLineInputs (T xL, T xR, T wetL, T wetR, T fb) noexcept
{
    if constexpr (mode == StereoMode::pingPong)
        // The mono sum into the left line only, the feedback crossed.
        return { T (0.5f) * (xL + xR) + fb * wetR, fb * wetL };
    else if constexpr (mode == StereoMode::cross)
        return { xL + fb * wetR, xR + fb * wetL };
    else if constexpr (mode == StereoMode::midSide)
    {
        const T half (0.5f);
        const T mid = half * (xL + xR) + fb * (half * (wetL + wetR));
        const T side = half * (xL - xR) + fb * (half * (wetL - wetR));
        return { mid + side, mid - side };
    }
    else
        return { xL + fb * wetL, xR + fb * wetR };
}

// The routed line inputs, saturated or not.
template <StereoMode mode, bool saturating, typename T>
LinePair<T> lineInputs (T xL, T xR, T wetL, T wetR, T fb, T amount, T drive) noexcept
{
    auto in = routeLineInputs<mode> (xL, xR, wetL, wetR, fb);
    if constexpr (saturating)
    {
        in.left = DelayMath::saturate (in.left, amount, drive);
        in.right = DelayMath::saturate (in.right, amount, drive);
    }
    return in;
}

#if SORVANE_SIMD_AVX2
// The same for four samples, both lines saturated side by side in one
// register of eight (for the AVX2 copy of the block).
template <StereoMode mode, bool saturating>
[[gnu::target ("avx2")]] LinePair<Float4> lineInputsSideBySide (Float4 xL, Float4 xR, Float4 wetL, Float4 wetR, Float4 fb, float amount, float drive) noexcept
{
    auto in = routeLineInputs<mode> (xL, xR, wetL, wetR, fb);
    if constexpr (saturating)
    {
        const Float8 both = DelayMath::saturate (Float8 (in.left, in.right), Float8 (amount), Float8 (drive));
        in = { both.lower(), both.upper() };
    }
    return in;
}
#endif
} // namespace StereoRouting
