#pragma once

#include <cstdint>
#include <cstring>

// Floats four to a register: four consecutive samples of one channel
// (Float4), or the left and right channel in lanes 0 and 1 (FloatPair), and
// doubles two to a register (DoublePair). Every operation rounds exactly as
// its scalar counterpart, so a formula written once as a template gives the
// same result for float and for each lane; min and max follow std::min and
// std::max.
//
// This header is the only place that knows the processor. SSE2 intrinsics
// serve x86-64; every other processor, and any build that defines
// SORVANE_PORTABLE_SIMD, takes the compiler's generic vectors, which give
// the same results lane for lane.
#if defined(__SSE2__) && ! defined(SORVANE_PORTABLE_SIMD)
#define SORVANE_SIMD_SSE2 1
#include <emmintrin.h>
#else
#define SORVANE_SIMD_SSE2 0
#endif

namespace Simd
{
#if SORVANE_SIMD_SSE2
using FloatRegister = __m128;
using DoubleRegister = __m128d;
using MaskRegister = __m128;
#else
typedef float FloatRegister __attribute__ ((vector_size (16)));
typedef double DoubleRegister __attribute__ ((vector_size (16)));
typedef std::int32_t MaskRegister __attribute__ ((vector_size (16)));
typedef std::int32_t IntRegister __attribute__ ((vector_size (16)));
typedef std::int32_t IntPair __attribute__ ((vector_size (8)));

inline IntRegister bitsOf (FloatRegister x) noexcept
{
    IntRegister bits;
    std::memcpy (&bits, &x, sizeof (bits));
    return bits;
}
inline FloatRegister floatsOf (IntRegister bits) noexcept
{
    FloatRegister x;
    std::memcpy (&x, &bits, sizeof (x));
    return x;
}
#endif
} // namespace Simd

// The result of a lane-wise comparison.
struct SimdMask
{
    Simd::MaskRegister bits;
};

template <int lanes>
struct SimdFloat
{
    static_assert (lanes == 2 || lanes == 4);

    Simd::FloatRegister v;

#if SORVANE_SIMD_SSE2
    SimdFloat() noexcept : v (_mm_setzero_ps())
    {
    }
    explicit SimdFloat (Simd::FloatRegister values) noexcept : v (values) {}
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
#else
    SimdFloat() noexcept : v (Simd::FloatRegister {})
    {
    }
    explicit SimdFloat (Simd::FloatRegister values) noexcept : v (values) {}
    explicit SimdFloat (float all) noexcept : v (Simd::FloatRegister { all, all, all, all }) {}
    SimdFloat (float left, float right) noexcept : v (Simd::FloatRegister { left, right, 0.0f, 0.0f }) {}

    static SimdFloat load (const float* aligned) noexcept { return loadUnaligned (aligned); }
    static SimdFloat loadUnaligned (const float* p) noexcept
    {
        SimdFloat x;
        std::memcpy (&x.v, p, sizeof (x.v));
        return x;
    }
    void store (float* aligned) const noexcept { storeUnaligned (aligned); }
    void storeUnaligned (float* p) const noexcept { std::memcpy (p, &v, sizeof (v)); }

    float left() const noexcept { return v[0]; }
    float right() const noexcept { return v[1]; }
    SimdFloat swapped() const noexcept { return SimdFloat (__builtin_shuffle (v, Simd::IntRegister { 1, 0, 2, 3 })); }

    float largest() const noexcept
    {
        const auto larger = [] (float a, float b)
        { return a > b ? a : b; };
        return larger (larger (v[0], v[2]), larger (v[1], v[3]));
    }
#endif
};

using Float4 = SimdFloat<4>;
using FloatPair = SimdFloat<2>;

// Two doubles, for the few formulas that need double precision per lane.
struct DoublePair
{
    Simd::DoubleRegister v;

#if SORVANE_SIMD_SSE2
    explicit DoublePair (double all) noexcept : v (_mm_set1_pd (all))
    {
    }
    explicit DoublePair (Simd::DoubleRegister values) noexcept : v (values) {}
    // Lanes 0 and 1, or 2 and 3, of four floats, widened.
    static DoublePair lowerOf (Float4 x) noexcept { return DoublePair (_mm_cvtps_pd (x.v)); }
    static DoublePair upperOf (Float4 x) noexcept { return DoublePair (_mm_cvtps_pd (_mm_movehl_ps (x.v, x.v))); }
    // Each lane rounded to float: lower in lanes 0 and 1, upper in 2 and 3.
    static Float4 rounded (DoublePair lower, DoublePair upper) noexcept { return Float4 (_mm_movelh_ps (_mm_cvtpd_ps (lower.v), _mm_cvtpd_ps (upper.v))); }
#else
    explicit DoublePair (double all) noexcept : v (Simd::DoubleRegister { all, all })
    {
    }
    explicit DoublePair (Simd::DoubleRegister values) noexcept : v (values) {}
    static DoublePair lowerOf (Float4 x) noexcept { return DoublePair (Simd::DoubleRegister { x.v[0], x.v[1] }); }
    static DoublePair upperOf (Float4 x) noexcept { return DoublePair (Simd::DoubleRegister { x.v[2], x.v[3] }); }
    static Float4 rounded (DoublePair lower, DoublePair upper) noexcept
    {
        return Float4 (Simd::FloatRegister { (float) lower.v[0], (float) lower.v[1], (float) upper.v[0], (float) upper.v[1] });
    }
#endif
};

#if SORVANE_SIMD_SSE2
inline DoublePair operator+ (DoublePair a, DoublePair b) noexcept
{
    return DoublePair (_mm_add_pd (a.v, b.v));
}
inline DoublePair operator- (DoublePair a, DoublePair b) noexcept { return DoublePair (_mm_sub_pd (a.v, b.v)); }
inline DoublePair operator* (DoublePair a, DoublePair b) noexcept { return DoublePair (_mm_mul_pd (a.v, b.v)); }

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
// The same, stored as four ints.
inline void storeTruncated (Float4 a, int* aligned) noexcept
{
    _mm_store_si128 (reinterpret_cast<__m128i*> (aligned), _mm_cvttps_epi32 (a.v));
}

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

// Four rows of four become four columns.
inline void transpose (Float4& a, Float4& b, Float4& c, Float4& d) noexcept
{
    _MM_TRANSPOSE4_PS (a.v, b.v, c.v, d.v);
}

// The left lane plus x, the right lane as it is.
inline FloatPair plusOnLeft (FloatPair a, float x) noexcept
{
    return FloatPair (_mm_add_ss (a.v, _mm_set_ss (x)));
}

// [a, b] -> [a + b, a - b]
inline FloatPair sumAndDifference (FloatPair x) noexcept
{
    const __m128 negateRight = _mm_castsi128_ps (_mm_setr_epi32 (0, (int) 0x80000000, 0, 0));
    const __m128 a = _mm_shuffle_ps (x.v, x.v, _MM_SHUFFLE (0, 0, 0, 0));
    const __m128 b = _mm_shuffle_ps (x.v, x.v, _MM_SHUFFLE (1, 1, 1, 1));
    return FloatPair (_mm_add_ps (a, _mm_xor_ps (b, negateRight)));
}

// Two four-term dot products at once, each summed as
// p[0] + frac * ((p[1] + p[2]) + p[3]) with p the lane-wise products:
// left from l and fracLeft, right from r and fracRight.
inline FloatPair weightedSums (Float4 l, Float4 r, float fracLeft, float fracRight) noexcept
{
    const __m128 first = _mm_unpacklo_ps (l.v, r.v); // l0 r0 l1 r1
    const __m128 last = _mm_unpackhi_ps (l.v, r.v); // l2 r2 l3 r3
    const __m128 sum = _mm_add_ps (_mm_add_ps (_mm_movehl_ps (first, first), last), _mm_movehl_ps (last, last));
    const __m128 frac = _mm_unpacklo_ps (_mm_set_ss (fracLeft), _mm_set_ss (fracRight));
    return FloatPair (_mm_add_ps (first, _mm_mul_ps (frac, sum)));
}
#else
inline DoublePair operator+ (DoublePair a, DoublePair b) noexcept
{
    return DoublePair (a.v + b.v);
}
inline DoublePair operator- (DoublePair a, DoublePair b) noexcept { return DoublePair (a.v - b.v); }
inline DoublePair operator* (DoublePair a, DoublePair b) noexcept { return DoublePair (a.v * b.v); }

template <int n>
inline SimdFloat<n> operator- (SimdFloat<n> a) noexcept
{
    return SimdFloat<n> (Simd::floatsOf (Simd::bitsOf (a.v) ^ (std::int32_t) 0x80000000));
}
template <int n>
inline SimdFloat<n> operator+ (SimdFloat<n> a, SimdFloat<n> b) noexcept
{
    return SimdFloat<n> (a.v + b.v);
}
template <int n>
inline SimdFloat<n> operator- (SimdFloat<n> a, SimdFloat<n> b) noexcept
{
    return SimdFloat<n> (a.v - b.v);
}
template <int n>
inline SimdFloat<n> operator* (SimdFloat<n> a, SimdFloat<n> b) noexcept
{
    return SimdFloat<n> (a.v * b.v);
}
template <int n>
inline SimdFloat<n> operator/ (SimdFloat<n> a, SimdFloat<n> b) noexcept
{
    return SimdFloat<n> (a.v / b.v);
}

template <int n>
inline SimdMask operator<(SimdFloat<n> a, SimdFloat<n> b) noexcept
{
    return { a.v < b.v };
}
template <int n>
inline SimdMask operator<= (SimdFloat<n> a, SimdFloat<n> b) noexcept
{
    return { a.v <= b.v };
}

inline SimdMask operator&& (SimdMask a, SimdMask b) noexcept { return { a.bits & b.bits }; }
inline bool allLanes (SimdMask m) noexcept { return m.bits[0] && m.bits[1] && m.bits[2] && m.bits[3]; }

template <int n>
inline SimdFloat<n> select (SimdMask m, SimdFloat<n> ifTrue, SimdFloat<n> ifFalse) noexcept
{
    return SimdFloat<n> (m.bits ? ifTrue.v : ifFalse.v);
}

template <int n>
inline SimdFloat<n> min (SimdFloat<n> a, SimdFloat<n> b) noexcept
{
    return SimdFloat<n> (b.v < a.v ? b.v : a.v);
}
template <int n>
inline SimdFloat<n> max (SimdFloat<n> a, SimdFloat<n> b) noexcept
{
    return SimdFloat<n> (a.v < b.v ? b.v : a.v);
}
template <int n>
inline SimdFloat<n> abs (SimdFloat<n> a) noexcept
{
    return SimdFloat<n> (Simd::floatsOf (Simd::bitsOf (a.v) & (std::int32_t) 0x7fffffff));
}

template <int n>
inline SimdFloat<n> truncated (SimdFloat<n> a) noexcept
{
    return SimdFloat<n> (__builtin_convertvector(__builtin_convertvector(a.v, Simd::IntRegister), Simd::FloatRegister));
}
inline void storeTruncated (Float4 a, int* aligned) noexcept
{
    const Simd::IntRegister whole = __builtin_convertvector(a.v, Simd::IntRegister);
    std::memcpy (aligned, &whole, sizeof (whole));
}

template <int n>
inline SimdFloat<n> fusedMultiplyAdd (SimdFloat<n> a, SimdFloat<n> b, SimdFloat<n> c) noexcept
{
    const auto low = [] (Float4 x, Float4 y, Float4 z)
    { return DoublePair::lowerOf (x) * DoublePair::lowerOf (y) + DoublePair::lowerOf (z); };
    const auto high = [] (Float4 x, Float4 y, Float4 z)
    { return DoublePair::upperOf (x) * DoublePair::upperOf (y) + DoublePair::upperOf (z); };
    const Float4 x (a.v), y (b.v), z (c.v);
    return SimdFloat<n> (DoublePair::rounded (low (x, y, z), high (x, y, z)).v);
}

template <int n>
inline SimdFloat<n> splitMantissa (SimdFloat<n> x, SimdFloat<n>& exponent) noexcept
{
    const Simd::IntRegister bits = Simd::bitsOf (x.v);
    const Simd::IntRegister e = (bits - 0x3f3504f3) >> 23;
    exponent = SimdFloat<n> (__builtin_convertvector(e, Simd::FloatRegister));
    return SimdFloat<n> (Simd::floatsOf (bits - (e << 23)));
}

inline void transpose (Float4& a, Float4& b, Float4& c, Float4& d) noexcept
{
    const Float4 rows[4] = { a, b, c, d };
    const auto column = [&rows] (int i)
    { return Float4 (Simd::FloatRegister { rows[0].v[i], rows[1].v[i], rows[2].v[i], rows[3].v[i] }); };
    a = column (0);
    b = column (1);
    c = column (2);
    d = column (3);
}

inline FloatPair plusOnLeft (FloatPair a, float x) noexcept
{
    a.v[0] += x;
    return a;
}

inline FloatPair sumAndDifference (FloatPair x) noexcept
{
    return FloatPair (x.v[0] + x.v[1], x.v[0] - x.v[1]);
}

inline FloatPair weightedSums (Float4 l, Float4 r, float fracLeft, float fracRight) noexcept
{
    return FloatPair (l.v[0] + fracLeft * ((l.v[1] + l.v[2]) + l.v[3]), r.v[0] + fracRight * ((r.v[1] + r.v[2]) + r.v[3]));
}
#endif

inline float select (bool m, float ifTrue, float ifFalse) noexcept
{
    return m ? ifTrue : ifFalse;
}
inline float truncated (float a) noexcept { return (float) (int) a; }
