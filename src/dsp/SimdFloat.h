#pragma once

#include <emmintrin.h>

// Floats in an SSE register: four consecutive samples of one channel
// (Float4), or the left and right channel in lanes 0 and 1 (FloatPair).
// Every operation rounds exactly as its scalar float counterpart, so a
// formula written once as a template gives the same result for float and
// for each lane; min and max follow std::min and std::max.
template <int lanes>
struct SimdFloat
{
    static_assert (lanes == 2 || lanes == 4);

    __m128 v;

    SimdFloat() noexcept : v (_mm_setzero_ps()) {}
    explicit SimdFloat (__m128 values) noexcept : v (values) {}
    explicit SimdFloat (float all) noexcept : v (_mm_set1_ps (all)) {}
    // A channel pair: left in lane 0, right in lane 1.
    SimdFloat (float left, float right) noexcept : v (_mm_setr_ps (left, right, 0.0f, 0.0f)) {}

    static SimdFloat load (const float* aligned) noexcept { return SimdFloat (_mm_load_ps (aligned)); }
    static SimdFloat loadUnaligned (const float* p) noexcept { return SimdFloat (_mm_loadu_ps (p)); }
    void store (float* aligned) const noexcept { _mm_store_ps (aligned, v); }
    void storeUnaligned (float* p) const noexcept { _mm_storeu_ps (p, v); }

    float left() const noexcept { return _mm_cvtss_f32 (v); }
    float right() const noexcept { return _mm_cvtss_f32 (_mm_shuffle_ps (v, v, _MM_SHUFFLE (3, 2, 0, 1))); }
    SimdFloat swapped() const noexcept { return SimdFloat (_mm_shuffle_ps (v, v, _MM_SHUFFLE (3, 2, 0, 1))); }

    // The largest of the four lanes.
    float largest() const noexcept
    {
        const __m128 halves = _mm_max_ps (v, _mm_movehl_ps (v, v));
        return _mm_cvtss_f32 (_mm_max_ss (halves, _mm_shuffle_ps (halves, halves, _MM_SHUFFLE (1, 1, 1, 1))));
    }
};

using Float4 = SimdFloat<4>;
using FloatPair = SimdFloat<2>;

// The result of a lane-wise comparison.
struct SimdMask
{
    __m128 bits;
};

template <int n>
inline SimdFloat<n> operator- (SimdFloat<n> a) noexcept
{
    return SimdFloat<n> (_mm_xor_ps (a.v, _mm_set1_ps (-0.0f)));
}
template <int n>
inline SimdFloat<n> operator+ (SimdFloat<n> a, SimdFloat<n> b) noexcept
{
    return SimdFloat<n> (_mm_add_ps (a.v, b.v));
}
template <int n>
inline SimdFloat<n> operator- (SimdFloat<n> a, SimdFloat<n> b) noexcept
{
    return SimdFloat<n> (_mm_sub_ps (a.v, b.v));
}
template <int n>
inline SimdFloat<n> operator* (SimdFloat<n> a, SimdFloat<n> b) noexcept
{
    return SimdFloat<n> (_mm_mul_ps (a.v, b.v));
}
template <int n>
inline SimdFloat<n> operator/ (SimdFloat<n> a, SimdFloat<n> b) noexcept
{
    return SimdFloat<n> (_mm_div_ps (a.v, b.v));
}

template <int n>
inline SimdMask operator<(SimdFloat<n> a, SimdFloat<n> b) noexcept
{
    return { _mm_cmplt_ps (a.v, b.v) };
}
template <int n>
inline SimdMask operator<= (SimdFloat<n> a, SimdFloat<n> b) noexcept
{
    return { _mm_cmple_ps (a.v, b.v) };
}

inline SimdMask operator&& (SimdMask a, SimdMask b) noexcept { return { _mm_and_ps (a.bits, b.bits) }; }
inline bool allLanes (SimdMask m) noexcept { return _mm_movemask_ps (m.bits) == 0xf; }

template <int n>
inline SimdFloat<n> select (SimdMask m, SimdFloat<n> ifTrue, SimdFloat<n> ifFalse) noexcept
{
    return SimdFloat<n> (_mm_or_ps (_mm_and_ps (m.bits, ifTrue.v), _mm_andnot_ps (m.bits, ifFalse.v)));
}
inline float select (bool m, float ifTrue, float ifFalse) noexcept { return m ? ifTrue : ifFalse; }

// std::min (a, b) is (b < a) ? b : a, which is minps with the operands swapped.
template <int n>
inline SimdFloat<n> min (SimdFloat<n> a, SimdFloat<n> b) noexcept
{
    return SimdFloat<n> (_mm_min_ps (b.v, a.v));
}
template <int n>
inline SimdFloat<n> max (SimdFloat<n> a, SimdFloat<n> b) noexcept
{
    return SimdFloat<n> (_mm_max_ps (b.v, a.v));
}
template <int n>
inline SimdFloat<n> abs (SimdFloat<n> a) noexcept
{
    return SimdFloat<n> (_mm_andnot_ps (_mm_set1_ps (-0.0f), a.v));
}

// The integer part, towards zero (|a| below 2^31).
template <int n>
inline SimdFloat<n> truncated (SimdFloat<n> a) noexcept
{
    return SimdFloat<n> (_mm_cvtepi32_ps (_mm_cvttps_epi32 (a.v)));
}
inline float truncated (float a) noexcept { return (float) (int) a; }

// a * b + c rounded once, through double as the scalar fusedMultiplyAdd.
template <int n>
inline SimdFloat<n> fusedMultiplyAdd (SimdFloat<n> a, SimdFloat<n> b, SimdFloat<n> c) noexcept
{
    const auto low = [] (__m128 x, __m128 y, __m128 z)
    { return _mm_cvtpd_ps (_mm_add_pd (_mm_mul_pd (_mm_cvtps_pd (x), _mm_cvtps_pd (y)), _mm_cvtps_pd (z))); };
    if constexpr (n == 2)
        return SimdFloat<n> (low (a.v, b.v, c.v));
    else
        return SimdFloat<n> (_mm_movelh_ps (low (a.v, b.v, c.v), low (_mm_movehl_ps (a.v, a.v), _mm_movehl_ps (b.v, b.v), _mm_movehl_ps (c.v, c.v))));
}

// x = 2^e * m with m in [sqrt 1/2, sqrt 2); returns m and sets e.
template <int n>
inline SimdFloat<n> splitMantissa (SimdFloat<n> x, SimdFloat<n>& exponent) noexcept
{
    const __m128i bits = _mm_castps_si128 (x.v);
    const __m128i e = _mm_srai_epi32 (_mm_sub_epi32 (bits, _mm_set1_epi32 (0x3f3504f3)), 23);
    exponent = SimdFloat<n> (_mm_cvtepi32_ps (e));
    return SimdFloat<n> (_mm_castsi128_ps (_mm_sub_epi32 (bits, _mm_slli_epi32 (e, 23))));
}
