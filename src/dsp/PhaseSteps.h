#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

// An oscillator's phase n samples on, as n of the block's steps leave it
// (the increment added, a full turn taken away once it is reached), without
// taking them one by one: the float the steps give, not the nearest to the
// exact sum.
namespace PhaseSteps
{
inline float step (float phase, float increment, float fullTurn) noexcept
{
    const float next = phase + increment;
    return fullTurn <= next ? next - fullTurn : next;
}

// While the phase stays in one binade and below the turn, every step rounds
// its sum to the same multiple of the binade's spacing, so a run of steps is
// one multiplication. (A sum that falls half way rounds to the even neighbour;
// after one such step the phase is even and every later step the same.) Two
// steps taken one by one show the stride; the run goes to the last phase
// whose step still lands inside the binade and below the turn.
inline float advance (float phase, float increment, float fullTurn, std::int64_t n) noexcept
{
    while (n > 0)
    {
        phase = step (phase, increment, fullTurn);
        --n;
        const float next = phase + increment, afterNext = next + increment;
        if (n < 2 || phase <= 0.0f || ! (afterNext < fullTurn))
            continue;
        const int exponent = std::ilogb (phase);
        if (std::ilogb (afterNext) != exponent)
            continue;
        const float stride = next - phase;
        if (! (stride > 0.0f) || afterNext - next != stride)
            continue;
        const float spacing = std::ldexp (1.0f, exponent - 23);
        const float top = std::min (std::ldexp (1.0f, exponent + 1) - spacing, fullTurn - spacing);
        const auto strides = std::min (n, (std::int64_t) std::floor (((double) top - (double) phase) / (double) stride));
        phase = (float) ((double) phase + (double) strides * (double) stride);
        n -= strides;
    }
    return phase;
}
} // namespace PhaseSteps
