#pragma once

// The chunk's ramp values and the lines' modulated delays: the steps of a
// chunk that come before the lines.
//
// One stage of EngineCore's block. Only EngineCore.cpp includes it, so that
// the whole block is one translation unit and its AVX2 copy inlines every
// step.

#include "dsp/EngineCore.h"
#include "dsp/QuadrantSine.h"

#include <algorithm>
#include <cmath>

template <EngineInstructions isa>
void EngineCore::takeSmoothedValues() noexcept
{
    auto& c = chunk;
    // Before the values are taken: a ramp that ends within the chunk still
    // moves in it.
    c.outputSteady = ! (levelRamps.isSmoothing (mixLane) || levelRamps.isSmoothing (gainLane) || motionRamps.isSmoothing (bypassLane));
    c.makeupSteady = ! levelRamps.isSmoothing (makeupLane);
    if (motionRamps.isSteady() && levelRamps.isSteady())
    {
        motionRamps.fill (c.depth, c.time, c.bypass, c.feedback);
        levelRamps.fill (c.makeup, c.mix, c.gain, c.duckAmount);
        return;
    }
    // Out of line, so that the steady chunks pay for none of its registers.
    InstructionSets::Compiled<isa>::template apart<&EngineCore::takeMovingValues> (*this);
}

void EngineCore::takeMovingValues() noexcept
{
    auto& c = chunk;
    motionRamps.takeValues (c.depth, c.time, c.bypass, c.feedback, c.size);
    levelRamps.takeValues (c.makeup, c.mix, c.gain, c.duckAmount, c.size);
}

// The modulated delay of both lines for each sample of the chunk.
template <EngineInstructions isa>
void EngineCore::modulate() noexcept
{
    auto& c = chunk;
    const int size = c.size;
    const float sampleRate = (float) currentSampleRate;
    const Float4 increment = Float4::loadUnaligned (phaseIncrement.data());
    const Float4 fullTurn (DelayMath::twoPi);
    // Four samples' phases of the four oscillators at a time, turned into
    // one row per oscillator.
    Float4 phase = Float4::loadUnaligned (lfoPhase.data());
    for (int i = 0; i < size; i += 4)
    {
        Float4 phases[4];
        for (auto& p : phases)
        {
            phase = phase + increment;
            // Taking 0 away leaves a phase as it is.
            phase = phase - select (fullTurn <= phase, fullTurn, Float4());
            p = phase;
        }
        if (size - i < 4)
            phase = phases[size - i - 1];
        transpose (phases[0], phases[1], phases[2], phases[3]);
        phases[0].store (c.mainL + i);
        phases[1].store (c.mainR + i);
        phases[2].store (c.flutterL + i);
        phases[3].store (c.flutterR + i);
    }
    phase.storeUnaligned (lfoPhase.data());
    takeSines (size);

    // The modulation of samples i to i + 3 at the given times into the rows.
    const auto delaysAt = [&c, sampleRate] (int i, Float4 time, float* rowL, float* rowR)
    {
        const auto row = [i] (const float* r)
        { return Float4::load (r + i); };
        const Float4 depth = row (c.depth);
        const Float4 flutterDepth = min (Float4 (0.08f) * depth, Float4 (0.12f));
        const Float4 modL = depth * row (c.mainL) + flutterDepth * row (c.flutterL);
        const Float4 modR = depth * row (c.mainR) + flutterDepth * row (c.flutterR);
        DelayMath::delaySamples (sampleRate, time, modL).store (rowL + i);
        DelayMath::delaySamples (sampleRate, time, modR).store (rowR + i);
    };
    for (int i = 0; i < size; i += 4)
        delaysAt (i, Float4::load (c.time + i), c.delayL, c.delayR);
    if constexpr (isa == EngineInstructions::avx2)
        c.shortestWholeDelay = LagrangeDelayLine::tapsForBoth<isa> (delayLineL, c.delayL, c.tapL, delayLineR, c.delayR, c.tapR, size);
    else
        c.shortestWholeDelay = std::min (delayLineL.tapsFor (c.delayL, size, c.tapL), delayLineR.tapsFor (c.delayR, size, c.tapR));

    if (! c.fading)
        return;
    // The read the fade leaves swings with the same modulation.
    for (int i = 0; i < size; i += 4)
        delaysAt (i, Float4 (timeFade.fromMs()), c.fromDelayL, c.fromDelayR);
    const float shortestLeft = std::min (delayLineL.tapsFor (c.fromDelayL, size, c.fromTapL), delayLineR.tapsFor (c.fromDelayR, size, c.fromTapR));
    c.shortestWholeDelay = std::min (c.shortestWholeDelay, shortestLeft);
}

// Replaces each oscillator's phases by their sines. Within one quarter turn
// four phases share one polynomial; a chunk that crosses a quarter, or the
// end of the turn, takes each quarter's in turn; phases that may have left
// their turn take the library's sine.
void EngineCore::takeSines (int size) noexcept
{
    const auto inTurn = [] (float x)
    { return 0.0f <= x && x < DelayMath::twoPi; };
    for (float* row : { chunk.mainL, chunk.mainR, chunk.flutterL, chunk.flutterR })
    {
        const float first = row[0], last = row[size - 1];
        const int quarter = QuadrantSine::quarterOf (first);
        if (phasesStepSlowly && first <= last && inTurn (first) && inTurn (last) && QuadrantSine::quarterOf (last) == quarter)
            QuadrantSine::replaceBySines (row, size, quarter);
        else if (phasesStepSlowly && std::all_of (row, row + size, inTurn))
            QuadrantSine::replaceRunsBySines<controlInterval> (row, size);
        else
            for (int i = 0; i < size; ++i)
                row[i] = std::sin (row[i]);
    }
}
