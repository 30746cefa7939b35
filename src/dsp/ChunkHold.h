#pragma once

// The lines while they hold what they circulate (FREEZE), or turn to or
// from holding it: the input stops entering them and each line is written
// with a copy of itself, or of the other line where the mode crosses the
// repeats, at one whole delay. A whole-sample copy passes every sample
// through unchanged, so the hold neither decays, darkens nor grows however
// long it lasts: the feedback, the filters, the saturation, the fractional
// read and the modulation are out of the copy. What is heard of the hold is
// still the lines' usual read, modulated and filtered once, so the repeats
// sound as they did, and the tone and motion controls still act on them.
//
// One stage of EngineCore's block. Only EngineCore.cpp includes it, so that
// the whole block is one translation unit and its AVX2 copy inlines every
// step.

#include "dsp/ChunkLines.h"
#include "dsp/EngineCore.h"

// Raises loudestWrite by the loudest sample written.
template <StereoMode mode, bool stereo>
void EngineCore::runLinesHolding (const EngineBlock& block, bool makeupsVary, Float4* loudestWrite) noexcept
{
    freezeHold.takeShares (chunk.holdShare, chunk.size);
    *loudestWrite = max (*loudestWrite, runLinesSampleBySample<mode, stereo, true> (block));
    takeMakeups<false, false, true> (makeupsVary);
}

// The whole delay the lines hold at for a time with no modulation.
int EngineCore::wholeDelaySamples (float timeMs) const noexcept
{
    return (int) std::lround (DelayMath::delaySamples ((float) currentSampleRate, timeMs, 0.0f));
}
