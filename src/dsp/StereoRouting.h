#pragma once

#include "dsp/Choices.h"
#include "dsp/DelayMath.h"
#include "dsp/InstructionSets.h"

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

// What each line holds a copy of while frozen: its own repeats, or the
// other line's where the mode crosses them, so a Ping-Pong hold keeps
// bouncing. Mid/Side's repeats return to the line they left.
template <StereoMode mode, typename T>
LinePair<T> heldLineInputs (T heldL, T heldR) noexcept
{
    if constexpr (mode == StereoMode::pingPong || mode == StereoMode::cross)
        return { heldR, heldL };
    else
        return { heldL, heldR };
}

// The routed line inputs, saturated or not. In the AVX2 copy of the block
// four samples of both lines are saturated side by side in one register of
// eight.
template <StereoMode mode, bool saturating, EngineInstructions isa = EngineInstructions::baseline, typename T>
LinePair<T> lineInputs (T xL, T xR, T wetL, T wetR, T fb, T amount, T drive) noexcept
{
    auto in = routeLineInputs<mode> (xL, xR, wetL, wetR, fb);
    if constexpr (saturating && isa == EngineInstructions::avx2)
    {
        using Float8 = InstructionSets::Float8For<isa>;
        const Float8 both = DelayMath::saturate (Float8 (in.left, in.right), Float8 (amount, amount), Float8 (drive, drive));
        in = { both.lower(), both.upper() };
    }
    else if constexpr (saturating)
    {
        in.left = DelayMath::saturate (in.left, amount, drive);
        in.right = DelayMath::saturate (in.right, amount, drive);
    }
    return in;
}
} // namespace StereoRouting
