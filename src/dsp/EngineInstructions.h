#pragma once

// The instructions the engine renders with: those every processor of its
// kind has, or on x86-64 AVX2's, which give the same floats in less time.
enum class EngineInstructions
{
    baseline,
    avx2
};
