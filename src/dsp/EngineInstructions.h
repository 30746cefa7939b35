#pragma once

// The instructions the engine renders with: those every processor of its
// kind has, or on x86-64 AVX2's, which give the same floats in less time.
enum class EngineInstructions
{
    baseline,
    avx2
};

// Whether the engine may rest: write silence instead of rendering once the
// input is silent and nothing left in the lines can be heard. The engine's
// tests compare it with one that never does.
enum class EngineResting
{
    allowed,
    never
};
