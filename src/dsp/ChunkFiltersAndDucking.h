#pragma once

// The repeats' low cut and tone filters, and the duck envelope: its
// follower and its gain on the wet signal.
//
// One stage of EngineCore's block. Only EngineCore.cpp includes it, so that
// the whole block is one translation unit and its AVX2 copy inlines every
// step.

#include "dsp/EngineCore.h"

#include <algorithm>

// The duck envelope's follower for the chunk, on its detector.
EngineCore::DuckFollower EngineCore::duckFollower (const EngineBlock& block) noexcept
{
    const auto& c = chunk;
    DuckFollower f;
    if (constants.externalDetector ? block.sidechainLeft != nullptr : true)
    {
        f.left = (constants.externalDetector ? block.sidechainLeft : block.left) + c.start;
        f.right = (constants.externalDetector ? block.sidechainRight : (block.right != nullptr ? block.right : block.left)) + c.start;
    }
    f.attackStep = constants.attackStep;
    f.releaseStep = constants.releaseStep;
    f.envelope = duckEnvelope;
    f.out = chunk.envelope;
    return f;
}

// The envelope's gain on the wet signal for the whole chunk. Returns the
// chunk's largest ducking depth in every lane.
template <EngineInstructions isa>
Float4 EngineCore::mapDuck() noexcept
{
    auto& c = chunk;
    // Without ducking every gain is 1 and every depth 0, whatever the
    // envelope, so it is followed but not mapped. A ramp moves one way
    // through a chunk: at 0 at both ends, it is 0 throughout.
    if (c.duckAmount[0] == 0.0f && c.duckAmount[c.size - 1] == 0.0f)
    {
        std::fill_n (c.duckGain, c.size, 1.0f);
        return Float4();
    }

    Float4 peak;
    int i = 0;
    if constexpr (isa == EngineInstructions::avx2)
        for (; i + 8 <= c.size; i += 8)
        {
            using Float8 = InstructionSets::Float8For<isa>;
            const Float8 depth = Float8::loadUnaligned (c.duckAmount + i) * DelayMath::duckFraction (Float8::loadUnaligned (c.envelope + i), constants.duckSens);
            (Float8 (1.0f) - depth).storeUnaligned (c.duckGain + i);
            peak = max (peak, largerHalf (depth));
        }
    for (; i + 4 <= c.size; i += 4)
    {
        const Float4 depth = Float4::load (c.duckAmount + i) * DelayMath::duckFraction (Float4::load (c.envelope + i), constants.duckSens);
        (Float4 (1.0f) - depth).store (c.duckGain + i);
        peak = max (peak, depth);
    }
    for (; i < c.size; ++i)
    {
        const float depth = c.duckAmount[i] * DelayMath::duckFraction (c.envelope[i], constants.duckSens);
        c.duckGain[i] = 1.0f - depth;
        peak = max (peak, Float4 (depth));
    }
    return peak;
}

// The low cut and tone filters on the chunk's line outputs, in place. One
// register holds all four filters: lanes 0 and 1 the low cuts of the left
// and right line, lanes 2 and 3 their tone filters, which run one sample
// behind on what the low cuts gave.
void EngineCore::filterRepeats (DuckFollower& follower) noexcept
{
    auto& c = chunk;
    const StateVariableFilter<Float4>::Step step (lowCutCoefficients, toneCoefficients);
    StateVariableFilter<Float4> filters;
    filters.s1 = Float4 (lowCutFilterL.s1, lowCutFilterR.s1, toneFilterL.s1, toneFilterR.s1);
    filters.s2 = Float4 (lowCutFilterL.s2, lowCutFilterR.s2, toneFilterL.s2, toneFilterR.s2);

    // The duck envelope's recurrence runs beside the filters' so that the
    // two chains from sample to sample overlap.
    Float4 highPass;
    follower.step (0);
    filters.processLanes (step, Float4::loadPair (c.linePairs), highPass, lanesBelow (2));
    for (int i = 1; i < c.size; ++i)
    {
        follower.step (i);
        filters.process (step, lowerPairs (Float4::loadPair (c.linePairs + 2 * i), highPass), highPass).storeUpperPair (c.linePairs + 2 * (i - 1));
    }
    filters.processLanes (step, lowerPairs (Float4(), highPass), highPass, ! lanesBelow (2)).storeUpperPair (c.linePairs + 2 * (c.size - 1));

    alignas (16) float s1[4], s2[4];
    filters.s1.store (s1);
    filters.s2.store (s2);
    lowCutFilterL.s1 = s1[0];
    lowCutFilterR.s1 = s1[1];
    toneFilterL.s1 = s1[2];
    toneFilterR.s1 = s1[3];
    lowCutFilterL.s2 = s2[0];
    lowCutFilterR.s2 = s2[1];
    toneFilterL.s2 = s2[2];
    toneFilterR.s2 = s2[3];
}
