#pragma once

#include "dsp/SimdFloat.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

// The single-precision sine as the C library's sinf computes it for
// arguments below 120 (glibc, from Arm's optimized routines): the nearest
// quarter turn n is taken off in double, then a short double polynomial for
// the sine or the cosine of the rest, with the sign of the quarter, is
// rounded to float. The modulated delay times rely on its results to the
// last bit. A slow oscillator stays in one quarter for many samples, so the
// quarter is found once for a run of phases, and the run takes one
// polynomial four phases at a time.
namespace QuadrantSine
{
// The quarter turn nearest x, rounded as sinf rounds it.
inline int quarterOf (float x) noexcept
{
    return ((std::int32_t) ((double) x * 0x1.45F306DC9C883p+23) + 0x800000) >> 24;
}

namespace detail
{
    inline constexpr double halfPi = 0x1.921FB54442D18p0;

    // Four floats, each widened, passed through f and rounded back.
    template <typename Function>
    inline Float4 eachWidened (Float4 x, Function f) noexcept
    {
        return f (Double4::widened (x)).rounded();
    }

    // Quarters 0, 2 and 4: the sine of the rest, negated in quarter 2 by
    // taking the rest the other way round.
    template <bool negative>
    inline void sines (const float* phases, float* sines, int count, double offsetValue) noexcept
    {
        const Double4 offset (offsetValue), s1 (-0.16666654943701084), s2 (0.0083321781461388536), s3 (-0.00019517298981385725);
        const auto sine = [&] (const Double4& x)
        {
            const Double4 r = negative ? offset - x : x - offset;
            const Double4 r2 = r * r;
            const Double4 r3 = r * r2;
            const Double4 tail = s2 + r2 * s3;
            const Double4 r5 = r3 * r2;
            return (r + r3 * s1) + r5 * tail;
        };
        for (int i = 0; i < count; i += 4)
            eachWidened (Float4::loadUnaligned (phases + i), sine).storeUnaligned (sines + i);
    }

    // Quarters 1 and 3: the cosine of the rest, negated in quarter 3
    // through negated coefficients (every step is exact under negation).
    inline void cosines (const float* phases, float* sines, int count, double offsetValue, double sign) noexcept
    {
        const Double4 offset (offsetValue), c0 (sign), c1 (sign * -0.49999999725108224), c2 (sign * 0.041666623324344516);
        const Double4 c3 (sign * -0.0013886763794376041), c4 (sign * 2.4390450703564542e-05);
        const auto cosine = [&] (const Double4& x)
        {
            const Double4 r = x - offset;
            const Double4 r2 = r * r;
            const Double4 r4 = r2 * r2;
            const Double4 tail = c3 + r2 * c4;
            const Double4 head = c0 + r2 * c1;
            const Double4 r6 = r4 * r2;
            return (head + r4 * c2) + r6 * tail;
        };
        for (int i = 0; i < count; i += 4)
            eachWidened (Float4::loadUnaligned (phases + i), cosine).storeUnaligned (sines + i);
    }
} // namespace detail

// The sines of the first count phases (rounded up to whole groups of four,
// which both rows have room for), which may be the same row. All of them
// must lie in quarter n = quarterOf (x).
inline void sinesOf (const float* phases, float* sines, int count, int n) noexcept
{
    const double offset = (double) n * detail::halfPi;
    const bool negative = (n & 2) != 0;
    if ((n & 1) != 0)
        detail::cosines (phases, sines, count, offset, negative ? -1.0 : 1.0);
    else if (negative)
        detail::sines<true> (phases, sines, count, offset);
    else
        detail::sines<false> (phases, sines, count, offset);
}

// Replaces the first count values of row (rounded up to whole groups of
// four, which row has room for) by their sines. All of them must lie in
// quarter n = quarterOf (x).
inline void replaceBySines (float* row, int count, int n) noexcept
{
    sinesOf (row, row, count, n);
}

// Replaces the first count values of row, at most maxCount, by their
// sines, however many quarters they cross: each run of values in one
// quarter takes that quarter's polynomial.
template <int maxCount>
inline void replaceRunsBySines (float* row, int count) noexcept
{
    constexpr std::size_t padded = std::size_t { maxCount } + 3;
    alignas (16) float phases[padded] {}, sines[padded];
    std::copy_n (row, count, phases);
    for (int start = 0; start < count;)
    {
        const int n = quarterOf (phases[start]);
        int end = start + 1;
        while (end < count && quarterOf (phases[end]) == n)
            ++end;
        // Its last group of four may spill into the next run, which the
        // next run then writes again.
        sinesOf (phases + start, sines + start, end - start, n);
        start = end;
    }
    std::copy_n (sines, count, row);
}
} // namespace QuadrantSine
