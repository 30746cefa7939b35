#pragma once

#include "dsp/SimdFloat.h"

// The single-precision sine of four values at once, computed the way glibc's
// sinf (from Arm's optimized routines) computes it for |x| below 120: the
// nearest quarter turn is taken off in double, then a short double
// polynomial for the sine or the cosine of the rest is rounded to float. It
// gives the same floats as std::sin, which the modulated delay times rely on
// to the last bit, at a fraction of the cost of four library calls.
namespace SineOf4
{
inline constexpr float domainLimit = 120.0f;

namespace detail
{
    // Two lanes in double: the sine of each, before rounding to float.
    inline __m128d sineOfPair (__m128d x) noexcept
    {
        // n = nearest integer to x / (pi / 2), through a 2^24-scaled product.
        __m128i n = _mm_cvttpd_epi32 (_mm_mul_pd (x, _mm_set1_pd (0x1.45F306DC9C883p+23)));
        n = _mm_srai_epi32 (_mm_add_epi32 (n, _mm_set1_epi32 (0x800000)), 24);
        const __m128d r = _mm_sub_pd (x, _mm_mul_pd (_mm_cvtepi32_pd (n), _mm_set1_pd (0x1.921FB54442D18p0)));
        const __m128d r2 = _mm_mul_pd (r, r);

        // Per lane: the sign bit when bit 1 of n is set, all ones when n is odd.
        const __m128i nn = _mm_unpacklo_epi32 (n, n);
        const __m128d negate = _mm_castsi128_pd (_mm_slli_epi64 (_mm_and_si128 (nn, _mm_set1_epi32 (2)), 62));
        const __m128d odd = _mm_castsi128_pd (_mm_cmpeq_epi32 (_mm_and_si128 (nn, _mm_set1_epi32 (1)), _mm_set1_epi32 (1)));

        const auto add = [] (__m128d a, __m128d b)
        { return _mm_add_pd (a, b); };
        const auto mul = [] (__m128d a, __m128d b)
        { return _mm_mul_pd (a, b); };
        const auto constant = [] (double c)
        { return _mm_set1_pd (c); };

        const __m128d x1 = _mm_xor_pd (r, negate);
        const __m128d x3 = mul (x1, r2);
        const __m128d sineTail = add (constant (0.0083321781461388536), mul (r2, constant (-0.00019517298981385725)));
        const __m128d x5 = mul (x3, r2);
        const __m128d sine = add (add (x1, mul (x3, constant (-0.16666654943701084))), mul (x5, sineTail));

        const __m128d r4 = mul (r2, r2);
        const __m128d cosineTail = add (constant (-0.0013886763794376041), mul (r2, constant (2.4390450703564542e-05)));
        const __m128d cosineHead = add (constant (1.0), mul (r2, constant (-0.49999999725108224)));
        const __m128d r6 = mul (r4, r2);
        const __m128d cosine = _mm_xor_pd (add (add (cosineHead, mul (r4, constant (0.041666623324344516))), mul (r6, cosineTail)), negate);

        return _mm_or_pd (_mm_and_pd (odd, cosine), _mm_andnot_pd (odd, sine));
    }
} // namespace detail

// Every lane must lie within (-domainLimit, domainLimit).
inline Float4 sine (Float4 x) noexcept
{
    const __m128 low = _mm_cvtpd_ps (detail::sineOfPair (_mm_cvtps_pd (x.v)));
    const __m128 high = _mm_cvtpd_ps (detail::sineOfPair (_mm_cvtps_pd (_mm_movehl_ps (x.v, x.v))));
    return Float4 (_mm_movelh_ps (low, high));
}
} // namespace SineOf4
