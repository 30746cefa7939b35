#pragma once

// The output of a chunk: the mix law's gains, each channel's samples and
// the peaks the meters show.
//
// One stage of EngineCore's block. Only EngineCore.cpp includes it, so that
// the whole block is one translation unit and its AVX2 copy inlines every
// step.

#include "dsp/EngineCore.h"
#include "dsp/OutputLaw.h"

#include <cmath>

void EngineCore::takeOutputGains() noexcept
{
    auto& c = chunk;
    // Steady smoothers give the same gains in every group of four.
    const int computed = c.outputSteady ? 4 : c.size;
    for (int i = 0; i < computed; i += 4)
    {
        const auto gains = DelayMath::mixGains (Float4::load (c.mix + i));
        gains.dry.store (c.dryGain + i);
        gains.wet.store (c.wetGain + i);
        ((Float4 (1.0f) - Float4::load (c.bypass + i)) * Float4::load (c.gain + i)).store (c.processedGain + i);
    }
    for (int i = computed; i < c.size; i += 4)
        for (float* row : { c.dryGain, c.wetGain, c.processedGain })
            Float4::load (row).store (row + i);
}

// Mixes one channel in place, from sample from on, and raises the input and
// output peaks.
void EngineCore::mixChannel (float* samples, const float* wet, const float* makeup, Float4& inputPeak, Float4& outputPeak, int from) const noexcept
{
    const auto& c = chunk;
    int i = from;
    for (; i + 4 <= c.size; i += 4)
    {
        const auto row = [i] (const float* r)
        { return Float4::load (r + i); };
        const Float4 dry = Float4::loadUnaligned (samples + i);
        const Float4 out = OutputLaw::outputSample (dry, row (wet), row (c.duckGain), row (makeup), { row (c.dryGain), row (c.wetGain) }, row (c.processedGain), row (c.bypass));
        out.storeUnaligned (samples + i);
        inputPeak = max (inputPeak, abs (dry));
        outputPeak = max (outputPeak, abs (out));
    }
    for (; i < c.size; ++i)
    {
        const float dry = samples[i];
        const float out = OutputLaw::outputSample (dry, wet[i], c.duckGain[i], makeup[i], { c.dryGain[i], c.wetGain[i] }, c.processedGain[i], c.bypass[i]);
        samples[i] = out;
        inputPeak = max (inputPeak, Float4 (std::abs (dry)));
        outputPeak = max (outputPeak, Float4 (std::abs (out)));
    }
}

// Both channels at once, four samples of each side by side in one register
// of eight (for the AVX2 copy of the block).
template <EngineInstructions isa>
void EngineCore::mixChannelsSideBySide (float* left, float* right, Float4& inputPeak, Float4& outputPeak) const noexcept
{
    using Float8 = InstructionSets::Float8For<isa>;
    const auto& c = chunk;
    int i = 0;
    for (; i + 4 <= c.size; i += 4)
    {
        const auto both = [i] (const float* l, const float* r)
        { return Float8 (Float4::loadUnaligned (l + i), Float4::loadUnaligned (r + i)); };
        const Float8 dry = both (left, right);
        const Float8 out = OutputLaw::outputSample (dry, both (c.wetL, c.wetR), both (c.duckGain, c.duckGain), both (c.makeupOfLeft, c.makeupOfRight), { both (c.dryGain, c.dryGain), both (c.wetGain, c.wetGain) }, both (c.processedGain, c.processedGain), both (c.bypass, c.bypass));
        out.lower().storeUnaligned (left + i);
        out.upper().storeUnaligned (right + i);
        inputPeak = max (inputPeak, largerHalf (abs (dry)));
        outputPeak = max (outputPeak, largerHalf (abs (out)));
    }
    if (i < c.size)
    {
        mixChannel (left, c.wetL, c.makeupOfLeft, inputPeak, outputPeak, i);
        mixChannel (right, c.wetR, c.makeupOfRight, inputPeak, outputPeak, i);
    }
}
