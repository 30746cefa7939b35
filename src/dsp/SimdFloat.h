#pragma once

#include <cstdint>
#include <cstring>

// Floats four to a register (Float4): four consecutive samples of one
// channel, the same sample of four filters or oscillators, or two channels'
// samples side by side; and four doubles (Double4). Every
// operation rounds exactly as its scalar counterpart, so a formula written
// once as a template gives the same result for float and for each lane; min
// and max follow std::min and std::max.
//
// This header and InstructionSets.h beside it (the copies of the block for
// each instruction set) are the only places that know the processor. SSE2
// intrinsics serve x86-64; every other processor, and any build that
// defines SORVANE_PORTABLE_SIMD, takes the compiler's generic vectors, which
// give the same results lane for lane; they are written in the vector
// extensions GCC (12 on) and Clang share, __builtin_shufflevector rather
// than GCC's own __builtin_shuffle.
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
using MaskRegister = __m128;
#else
typedef float FloatRegister __attribute__ ((vector_size (16)));
typedef std::int32_t MaskRegister __attribute__ ((vector_size (16)));
typedef std::int32_t IntRegister __attribute__ ((vector_size (16)));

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

struct Float4
{
    Simd::FloatRegister v;

#if SORVANE_SIMD_SSE2
    Float4() noexcept : v (_mm_setzero_ps())
    {
    }
    explicit Float4 (Simd::FloatRegister values) noexcept : v (values) {}
    explicit Float4 (float all) noexcept : v (_mm_set1_ps (all)) {}
    Float4 (float a, float b, float c, float d) noexcept : v (_mm_setr_ps (a, b, c, d)) {}

    static Float4 load (const float* aligned) noexcept { return Float4 (_mm_load_ps (aligned)); }
    static Float4 loadUnaligned (const float* p) noexcept { return Float4 (_mm_loadu_ps (p)); }
    void store (float* aligned) const noexcept { _mm_store_ps (aligned, v); }
    void storeUnaligned (float* p) const noexcept { _mm_storeu_ps (p, v); }

    // Two floats side by side, into lanes 0 and 1 and back.
    static Float4 loadPair (const float* p) noexcept { return Float4 (_mm_loadl_pi (_mm_setzero_ps(), reinterpret_cast<const __m64*> (p))); }
    void storePair (float* p) const noexcept { _mm_storel_pi (reinterpret_cast<__m64*> (p), v); }
    // Lanes 2 and 3 to two floats side by side.
    void storeUpperPair (float* p) const noexcept { _mm_storeh_pi (reinterpret_cast<__m64*> (p), v); }

    Float4 reversed() const noexcept { return Float4 (_mm_shuffle_ps (v, v, _MM_SHUFFLE (0, 1, 2, 3))); }

    // The largest of the four lanes.
    float largest() const noexcept
    {
        const __m128 halves = _mm_max_ps (v, _mm_movehl_ps (v, v));
        return _mm_cvtss_f32 (_mm_max_ss (halves, _mm_shuffle_ps (halves, halves, _MM_SHUFFLE (1, 1, 1, 1))));
    }
    float smallest() const noexcept
    {
        const __m128 halves = _mm_min_ps (v, _mm_movehl_ps (v, v));
        return _mm_cvtss_f32 (_mm_min_ss (halves, _mm_shuffle_ps (halves, halves, _MM_SHUFFLE (1, 1, 1, 1))));
    }
#else
    Float4() noexcept : v (Simd::FloatRegister {})
    {
    }
    explicit Float4 (Simd::FloatRegister values) noexcept : v (values) {}
    explicit Float4 (float all) noexcept : v (Simd::FloatRegister { all, all, all, all }) {}
    Float4 (float a, float b, float c, float d) noexcept : v (Simd::FloatRegister { a, b, c, d }) {}

    static Float4 load (const float* aligned) noexcept { return loadUnaligned (aligned); }
    static Float4 loadUnaligned (const float* p) noexcept
    {
        Float4 x;
        std::memcpy (&x.v, p, sizeof (x.v));
        return x;
    }
    void store (float* aligned) const noexcept { storeUnaligned (aligned); }
    void storeUnaligned (float* p) const noexcept { std::memcpy (p, &v, sizeof (v)); }

    static Float4 loadPair (const float* p) noexcept { return Float4 (Simd::FloatRegister { p[0], p[1], 0.0f, 0.0f }); }
    void storePair (float* p) const noexcept
    {
        p[0] = v[0];
        p[1] = v[1];
    }
    void storeUpperPair (float* p) const noexcept
    {
        p[0] = v[2];
        p[1] = v[3];
    }

    Float4 reversed() const noexcept { return Float4 (__builtin_shufflevector (v, v, 3, 2, 1, 0)); }

    float largest() const noexcept
    {
        const auto larger = [] (float a, float b)
        { return a > b ? a : b; };
        return larger (larger (v[0], v[2]), larger (v[1], v[3]));
    }
    float smallest() const noexcept
    {
        const auto smaller = [] (float a, float b)
        { return b < a ? b : a; };
        return smaller (smaller (v[0], v[2]), smaller (v[1], v[3]));
    }
#endif
};

// Four doubles, for the few formulas that need double precision per lane:
// one register in a function compiled for AVX, two halves elsewhere, in
// the compiler's generic vectors either way.
struct Double4
{
    typedef double Register __attribute__ ((vector_size (32)));
    Register v;

    explicit Double4 (double all) noexcept : v (Register { all, all, all, all }) {}
    explicit Double4 (const Register& values) noexcept : v (values) {}
    static Double4 widened (Float4 x) noexcept { return Double4 (__builtin_convertvector(x.v, Register)); }
    // Each lane rounded to float.
    Float4 rounded() const noexcept { return Float4 (__builtin_convertvector(v, Simd::FloatRegister)); }
};

inline Double4 operator+ (const Double4& a, const Double4& b) noexcept
{
    return Double4 (a.v + b.v);
}
inline Double4 operator- (const Double4& a, const Double4& b) noexcept { return Double4 (a.v - b.v); }
inline Double4 operator* (const Double4& a, const Double4& b) noexcept { return Double4 (a.v * b.v); }

#if SORVANE_SIMD_SSE2
inline Float4 operator- (Float4 a) noexcept
{
    return Float4 (_mm_xor_ps (a.v, _mm_set1_ps (-0.0f)));
}
inline Float4 operator+ (Float4 a, Float4 b) noexcept
{
    return Float4 (_mm_add_ps (a.v, b.v));
}
inline Float4 operator- (Float4 a, Float4 b) noexcept
{
    return Float4 (_mm_sub_ps (a.v, b.v));
}
inline Float4 operator* (Float4 a, Float4 b) noexcept
{
    return Float4 (_mm_mul_ps (a.v, b.v));
}
inline Float4 operator/ (Float4 a, Float4 b) noexcept
{
    return Float4 (_mm_div_ps (a.v, b.v));
}

inline SimdMask operator<(Float4 a, Float4 b) noexcept
{
    return { _mm_cmplt_ps (a.v, b.v) };
}
inline SimdMask operator<= (Float4 a, Float4 b) noexcept
{
    return { _mm_cmple_ps (a.v, b.v) };
}

inline SimdMask operator&& (SimdMask a, SimdMask b) noexcept { return { _mm_and_ps (a.bits, b.bits) }; }
inline SimdMask operator!(SimdMask a) noexcept { return { _mm_xor_ps (a.bits, _mm_castsi128_ps (_mm_set1_epi32 (-1))) }; }
inline bool allLanes (SimdMask m) noexcept { return _mm_movemask_ps (m.bits) == 0xf; }

inline Float4 select (SimdMask m, Float4 ifTrue, Float4 ifFalse) noexcept
{
    return Float4 (_mm_or_ps (_mm_and_ps (m.bits, ifTrue.v), _mm_andnot_ps (m.bits, ifFalse.v)));
}

// std::min (a, b) is (b < a) ? b : a, which is minps with the operands swapped.
inline Float4 min (Float4 a, Float4 b) noexcept
{
    return Float4 (_mm_min_ps (b.v, a.v));
}
inline Float4 max (Float4 a, Float4 b) noexcept
{
    return Float4 (_mm_max_ps (b.v, a.v));
}
inline Float4 abs (Float4 a) noexcept
{
    return Float4 (_mm_andnot_ps (_mm_set1_ps (-0.0f), a.v));
}
// The bits of both: where many floats are all zero, so are theirs.
inline Float4 orBits (Float4 a, Float4 b) noexcept
{
    return Float4 (_mm_or_ps (a.v, b.v));
}

// The integer part, towards zero (|a| below 2^31).
inline Float4 truncated (Float4 a) noexcept
{
    return Float4 (_mm_cvtepi32_ps (_mm_cvttps_epi32 (a.v)));
}
// The same, stored as four ints.
inline void storeTruncated (Float4 a, int* aligned) noexcept
{
    _mm_store_si128 (reinterpret_cast<__m128i*> (aligned), _mm_cvttps_epi32 (a.v));
}

// x = 2^e * m with m in [sqrt 1/2, sqrt 2); returns m and sets e.
inline Float4 splitMantissa (Float4 x, Float4& exponent) noexcept
{
    const __m128i bits = _mm_castps_si128 (x.v);
    const __m128i e = _mm_srai_epi32 (_mm_sub_epi32 (bits, _mm_set1_epi32 (0x3f3504f3)), 23);
    exponent = Float4 (_mm_cvtepi32_ps (e));
    return Float4 (_mm_castsi128_ps (_mm_sub_epi32 (bits, _mm_slli_epi32 (e, 23))));
}

// Four rows of four become four columns.
inline void transpose (Float4& a, Float4& b, Float4& c, Float4& d) noexcept
{
    _MM_TRANSPOSE4_PS (a.v, b.v, c.v, d.v);
}

// Lanes 0 and 1 of a, then lanes 0 and 1 of b.
inline Float4 lowerPairs (Float4 a, Float4 b) noexcept
{
    return Float4 (_mm_movelh_ps (a.v, b.v));
}

// Two channels' runs of four samples side by side as pairs, and back:
// [l0 l1 l2 l3], [r0 r1 r2 r3] <-> [l0 r0 l1 r1], [l2 r2 l3 r3].
inline void interleave (Float4 l, Float4 r, Float4& low, Float4& high) noexcept
{
    low = Float4 (_mm_unpacklo_ps (l.v, r.v));
    high = Float4 (_mm_unpackhi_ps (l.v, r.v));
}
inline void deinterleave (Float4 low, Float4 high, Float4& l, Float4& r) noexcept
{
    l = Float4 (_mm_shuffle_ps (low.v, high.v, _MM_SHUFFLE (2, 0, 2, 0)));
    r = Float4 (_mm_shuffle_ps (low.v, high.v, _MM_SHUFFLE (3, 1, 3, 1)));
}
#else
inline Float4 operator- (Float4 a) noexcept
{
    return Float4 (Simd::floatsOf (Simd::bitsOf (a.v) ^ (std::int32_t) 0x80000000));
}
inline Float4 operator+ (Float4 a, Float4 b) noexcept
{
    return Float4 (a.v + b.v);
}
inline Float4 operator- (Float4 a, Float4 b) noexcept
{
    return Float4 (a.v - b.v);
}
inline Float4 operator* (Float4 a, Float4 b) noexcept
{
    return Float4 (a.v * b.v);
}
inline Float4 operator/ (Float4 a, Float4 b) noexcept
{
    return Float4 (a.v / b.v);
}

inline SimdMask operator<(Float4 a, Float4 b) noexcept
{
    return { a.v < b.v };
}
inline SimdMask operator<= (Float4 a, Float4 b) noexcept
{
    return { a.v <= b.v };
}

inline SimdMask operator&& (SimdMask a, SimdMask b) noexcept { return { a.bits & b.bits }; }
inline SimdMask operator!(SimdMask a) noexcept { return { ~a.bits }; }
inline bool allLanes (SimdMask m) noexcept { return m.bits[0] && m.bits[1] && m.bits[2] && m.bits[3]; }

inline Float4 select (SimdMask m, Float4 ifTrue, Float4 ifFalse) noexcept
{
    return Float4 (m.bits ? ifTrue.v : ifFalse.v);
}

inline Float4 min (Float4 a, Float4 b) noexcept
{
    return Float4 (b.v < a.v ? b.v : a.v);
}
inline Float4 max (Float4 a, Float4 b) noexcept
{
    return Float4 (a.v < b.v ? b.v : a.v);
}
inline Float4 abs (Float4 a) noexcept
{
    return Float4 (Simd::floatsOf (Simd::bitsOf (a.v) & (std::int32_t) 0x7fffffff));
}
inline Float4 orBits (Float4 a, Float4 b) noexcept
{
    return Float4 (Simd::floatsOf (Simd::bitsOf (a.v) | Simd::bitsOf (b.v)));
}

inline Float4 truncated (Float4 a) noexcept
{
    return Float4 (__builtin_convertvector(__builtin_convertvector(a.v, Simd::IntRegister), Simd::FloatRegister));
}
inline void storeTruncated (Float4 a, int* aligned) noexcept
{
    const Simd::IntRegister whole = __builtin_convertvector(a.v, Simd::IntRegister);
    std::memcpy (aligned, &whole, sizeof (whole));
}

inline Float4 splitMantissa (Float4 x, Float4& exponent) noexcept
{
    const Simd::IntRegister bits = Simd::bitsOf (x.v);
    const Simd::IntRegister e = (bits - 0x3f3504f3) >> 23;
    exponent = Float4 (__builtin_convertvector(e, Simd::FloatRegister));
    return Float4 (Simd::floatsOf (bits - (e << 23)));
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

inline Float4 lowerPairs (Float4 a, Float4 b) noexcept
{
    return Float4 (__builtin_shufflevector (a.v, b.v, 0, 1, 4, 5));
}

inline void interleave (Float4 l, Float4 r, Float4& low, Float4& high) noexcept
{
    low = Float4 (__builtin_shufflevector (l.v, r.v, 0, 4, 1, 5));
    high = Float4 (__builtin_shufflevector (l.v, r.v, 2, 6, 3, 7));
}
inline void deinterleave (Float4 low, Float4 high, Float4& l, Float4& r) noexcept
{
    l = Float4 (__builtin_shufflevector (low.v, high.v, 0, 2, 4, 6));
    r = Float4 (__builtin_shufflevector (low.v, high.v, 1, 3, 5, 7));
}
#endif

// The first n lanes of four.
inline SimdMask lanesBelow (int n) noexcept
{
    return Float4 (0.0f, 1.0f, 2.0f, 3.0f) < Float4 ((float) n);
}

inline float select (bool m, float ifTrue, float ifFalse) noexcept
{
    return m ? ifTrue : ifFalse;
}
inline float truncated (float a) noexcept { return (float) (int) a; }
