#pragma once

#include "dsp/EngineInstructions.h"
#include "dsp/SimdFloat.h"

// Which copies of the engine's block this build has, which of them the
// processor runs, and what each is compiled with. The engine writes its
// block once, as templates on the instructions (EngineInstructions isa),
// and asks for a wider step with if constexpr (isa == ...); what that
// means for the compiler is said here alone.
//
// Every build has the baseline copy. On x86-64 the block is also compiled a
// second time for AVX2 (SORVANE_SIMD_AVX2), chosen at prepare time on
// processors that have it: the same operations in the same order, so the
// same floats, with the three-operand forms, four doubles to a register and
// Float8 below. It needs the whole block inlined into the functions compiled
// for AVX2, which the compiler does only when it optimises: an unoptimised
// build would pass eight-float registers between AVX2 and baseline code,
// whose calling conventions for them differ, so it renders with the
// baseline alone.
#if SORVANE_SIMD_SSE2 && defined(__x86_64__) && defined(__GNUC__) && defined(__OPTIMIZE__) && ! defined(__NO_INLINE__)
#define SORVANE_SIMD_AVX2 1
#include <immintrin.h>
#else
#define SORVANE_SIMD_AVX2 0
#endif

#if SORVANE_SIMD_AVX2
// Eight floats in one register, for the AVX2 copy of the block alone: each
// operation is compiled for AVX2 and rounds as Float4's does, lane for lane.
#define SORVANE_AVX2 [[gnu::target ("avx2")]]
namespace Avx2
{
struct Float8
{
    __m256 v;

    SORVANE_AVX2 Float8() noexcept : v (_mm256_setzero_ps()) {}
    SORVANE_AVX2 explicit Float8 (__m256 values) noexcept : v (values) {}
    SORVANE_AVX2 explicit Float8 (float all) noexcept : v (_mm256_set1_ps (all)) {}
    // Lanes 0 to 3 and 4 to 7.
    SORVANE_AVX2 Float8 (Float4 lower, Float4 upper) noexcept : v (_mm256_insertf128_ps (_mm256_castps128_ps256 (lower.v), upper.v, 1)) {}
    SORVANE_AVX2 Float4 lower() const noexcept { return Float4 (_mm256_castps256_ps128 (v)); }
    SORVANE_AVX2 Float4 upper() const noexcept { return Float4 (_mm256_extractf128_ps (v, 1)); }

    SORVANE_AVX2 static Float8 loadUnaligned (const float* p) noexcept { return Float8 (_mm256_loadu_ps (p)); }
    SORVANE_AVX2 void storeUnaligned (float* p) const noexcept { _mm256_storeu_ps (p, v); }
};

SORVANE_AVX2 inline Float8 operator- (const Float8& a) noexcept
{
    return Float8 (_mm256_xor_ps (a.v, _mm256_set1_ps (-0.0f)));
}
SORVANE_AVX2 inline Float8 operator+ (const Float8& a, const Float8& b) noexcept { return Float8 (_mm256_add_ps (a.v, b.v)); }
SORVANE_AVX2 inline Float8 operator- (const Float8& a, const Float8& b) noexcept { return Float8 (_mm256_sub_ps (a.v, b.v)); }
SORVANE_AVX2 inline Float8 operator* (const Float8& a, const Float8& b) noexcept { return Float8 (_mm256_mul_ps (a.v, b.v)); }
SORVANE_AVX2 inline Float8 operator/ (const Float8& a, const Float8& b) noexcept { return Float8 (_mm256_div_ps (a.v, b.v)); }
SORVANE_AVX2 inline Float8 min (const Float8& a, const Float8& b) noexcept { return Float8 (_mm256_min_ps (b.v, a.v)); }
SORVANE_AVX2 inline Float8 max (const Float8& a, const Float8& b) noexcept { return Float8 (_mm256_max_ps (b.v, a.v)); }
struct SimdMask8
{
    __m256 bits;
};
SORVANE_AVX2 inline SimdMask8 operator<(const Float8& a, const Float8& b) noexcept { return { _mm256_cmp_ps (a.v, b.v, _CMP_LT_OS) }; }
SORVANE_AVX2 inline SimdMask8 operator<= (const Float8& a, const Float8& b) noexcept { return { _mm256_cmp_ps (a.v, b.v, _CMP_LE_OS) }; }
SORVANE_AVX2 inline Float8 select (const SimdMask8& m, const Float8& ifTrue, const Float8& ifFalse) noexcept
{
    return Float8 (_mm256_blendv_ps (ifFalse.v, ifTrue.v, m.bits));
}
// The integer part, towards zero (|a| below 2^31).
SORVANE_AVX2 inline Float8 truncated (const Float8& a) noexcept { return Float8 (_mm256_cvtepi32_ps (_mm256_cvttps_epi32 (a.v))); }
// The same as ints, the lower half to lower, the upper to upper.
SORVANE_AVX2 inline void storeTruncated (const Float8& a, int* lower, int* upper) noexcept
{
    const __m256i whole = _mm256_cvttps_epi32 (a.v);
    _mm_storeu_si128 (reinterpret_cast<__m128i*> (lower), _mm256_castsi256_si128 (whole));
    _mm_storeu_si128 (reinterpret_cast<__m128i*> (upper), _mm256_extracti128_si256 (whole, 1));
}
SORVANE_AVX2 inline Float8 abs (const Float8& a) noexcept { return Float8 (_mm256_andnot_ps (_mm256_set1_ps (-0.0f), a.v)); }
// The larger of each lane of the two halves.
SORVANE_AVX2 inline Float4 largerHalf (const Float8& a) noexcept { return max (a.lower(), a.upper()); }

SORVANE_AVX2 inline Float8 splitMantissa (const Float8& x, Float8& exponent) noexcept
{
    const __m256i bits = _mm256_castps_si256 (x.v);
    const __m256i e = _mm256_srai_epi32 (_mm256_sub_epi32 (bits, _mm256_set1_epi32 (0x3f3504f3)), 23);
    exponent = Float8 (_mm256_cvtepi32_ps (e));
    return Float8 (_mm256_castsi256_ps (_mm256_sub_epi32 (bits, _mm256_slli_epi32 (e, 23))));
}
} // namespace Avx2
#undef SORVANE_AVX2
#endif

namespace InstructionSets
{
// Whether this build has the copy for these instructions and this
// processor runs it.
inline bool canRun (EngineInstructions isa) noexcept
{
#if SORVANE_SIMD_AVX2
    if (isa == EngineInstructions::avx2)
    {
        __builtin_cpu_init();
        return __builtin_cpu_supports ("avx2");
    }
#endif
    return isa == EngineInstructions::baseline;
}

// The registers a copy works in beyond Float4: the AVX2 copy's Float8, named
// only where that copy is compiled (as Float8For<isa> in a template on it).
template <EngineInstructions isa>
struct Registers;
#if SORVANE_SIMD_AVX2
template <>
struct Registers<EngineInstructions::avx2>
{
    using Float8 = Avx2::Float8;
};
#endif
template <EngineInstructions isa>
using Float8For = typename Registers<isa>::Float8;

// How each copy compiles what it runs: whole() a block with everything it
// calls inlined; apart() one step kept out of line, (object.*step)
// (arguments...), so that the chunks that skip it pay for none of its
// registers (one copy of it for all the block's modes and layouts).
template <EngineInstructions isa>
struct Compiled;
template <>
struct Compiled<EngineInstructions::baseline>
{
    template <typename Steps>
    static auto whole (Steps&& steps) noexcept
    {
        return steps();
    }
    template <auto step, typename Object, typename... Arguments>
    [[gnu::noinline]] static void apart (Object& object, Arguments... arguments) noexcept
    {
        (object.*step) (arguments...);
    }
};
#if SORVANE_SIMD_AVX2
template <>
struct Compiled<EngineInstructions::avx2>
{
    template <typename Steps>
    [[gnu::target ("avx2"), gnu::flatten]] static auto whole (Steps&& steps) noexcept
    {
        return steps();
    }
    template <auto step, typename Object, typename... Arguments>
    [[gnu::target ("avx2"), gnu::flatten, gnu::noinline]] static void apart (Object& object, Arguments... arguments) noexcept
    {
        (object.*step) (arguments...);
    }
};
#endif

// render.operator()<isa>() for the chosen instructions, in their copy (a
// build with the baseline alone has no choice to make).
template <typename Render>
auto renderWith ([[maybe_unused]] EngineInstructions chosen, Render&& render) noexcept
{
#if SORVANE_SIMD_AVX2
    if (chosen == EngineInstructions::avx2)
        return Compiled<EngineInstructions::avx2>::whole ([&render]
                                                          { return render.template operator()<EngineInstructions::avx2>(); });
#endif
    return Compiled<EngineInstructions::baseline>::whole ([&render]
                                                          { return render.template operator()<EngineInstructions::baseline>(); });
}
} // namespace InstructionSets
