#pragma once

// The circulating part of a chunk: the lines' reads, inputs and writes, and
// the makeups the repeats come back with.
//
// One stage of EngineCore's block. Only EngineCore.cpp includes it, so that
// the whole block is one translation unit and its AVX2 copy inlines every
// step.

#include "dsp/EngineCore.h"
#include "dsp/StereoRouting.h"

// The circulating part while the lines run through the whole chunk and no
// delay is shorter than it: what the chunk reads was written before it, so
// the reads go first, four samples at a time, with the makeups the repeats
// come back with; then the filters run sample by sample, both lines at once;
// then the line inputs are routed, saturated and written four samples at a
// time.
template <StereoMode mode, bool stereo, EngineInstructions isa>
Float4 EngineCore::runLinesAhead (const EngineBlock& block, bool makeupsVary, DuckFollower& follower, bool watchWrites) noexcept
{
    auto& c = chunk;
    auto ringL = delayLineL.ring();
    auto ringR = delayLineR.ring();
    // Both lines' reads side by side in pairs, each line's read places
    // handed to the chunk's makeup rows or to nothing.
    const auto readAll = [&] (auto atPlacesL, auto atPlacesR)
    {
        for (int i = 0; i < c.size; i += 4)
        {
            Float4 low, high;
            interleave (ringL.readAhead (c.tapL, i, atPlacesL), ringR.readAhead (c.tapR, i, atPlacesR), low, high);
            low.store (c.linePairs + 2 * i);
            high.store (c.linePairs + 2 * i + 4);
        }
    };
    if (c.fading)
        // Out of line: the chunks without a fade pay for none of it.
        InstructionSets::Compiled<isa>::template apart<&EngineCore::readBothTimesAhead> (*this, makeupsVary);
    else if (makeupsVary)
    {
        const auto history = makeupHistory.ring();
        readAll ([&] (int i, int place)
                 { c.makeupL[i] = history.nearestAt (place); },
                 [&] (int i, int place)
                 { c.makeupR[i] = history.nearestAt (place); });
    }
    else
        readAll ([] (int, int) {}, [] (int, int) {});

    filterRepeats (follower);

    for (int i = 0; i < c.size; i += 4)
    {
        Float4 wetL, wetR;
        deinterleave (Float4::load (c.linePairs + 2 * i), Float4::load (c.linePairs + 2 * i + 4), wetL, wetR);
        wetL.store (c.wetL + i);
        wetR.store (c.wetR + i);
    }

    const Float4 loudest = satAmount > DelayMath::saturationOnThreshold ? writeLinesAhead<mode, stereo, true, isa> (block, ringL, ringR, watchWrites)
                                                                        : writeLinesAhead<mode, stereo, false, isa> (block, ringL, ringR, watchWrites);
    delayLineL.keep (ringL);
    delayLineR.keep (ringR);
    return loudest;
}

// The reads of the lines ahead while a time fade runs: each line read at the
// time the fade leaves and at the one it reaches, blended by the reached
// read's share, and so are the makeups the two reads come back with.
void EngineCore::readBothTimesAhead (bool makeupsVary) noexcept
{
    auto& c = chunk;
    const auto ringL = delayLineL.ring();
    const auto ringR = delayLineR.ring();
    const auto history = makeupHistory.ring();
    const auto keptIn = [&history, makeupsVary] (float* row)
    {
        return [&history, makeupsVary, row] (int i, int place)
        {
            if (makeupsVary)
                row[i] = history.nearestAt (place);
        };
    };
    for (int i = 0; i < c.size; i += 4)
    {
        const Float4 share = Float4::load (c.toShare + i);
        const Float4 left = DelayMath::crossfade (ringL.readAhead (c.fromTapL, i, keptIn (c.fromMakeupL)), ringL.readAhead (c.tapL, i, keptIn (c.makeupL)), share);
        const Float4 right = DelayMath::crossfade (ringR.readAhead (c.fromTapR, i, keptIn (c.fromMakeupR)), ringR.readAhead (c.tapR, i, keptIn (c.makeupR)), share);
        Float4 low, high;
        interleave (left, right, low, high);
        low.store (c.linePairs + 2 * i);
        high.store (c.linePairs + 2 * i + 4);
    }
    if (! makeupsVary)
        return;
    for (int i = 0; i < c.size; i += 4)
    {
        const Float4 share = Float4::load (c.toShare + i);
        DelayMath::crossfade (Float4::load (c.fromMakeupL + i), Float4::load (c.makeupL + i), share).store (c.makeupL + i);
        DelayMath::crossfade (Float4::load (c.fromMakeupR + i), Float4::load (c.makeupR + i), share).store (c.makeupR + i);
    }
}

// The chunk's line inputs, four samples at a time, into the lines, and the
// loudest of them if they are watched.
template <StereoMode mode, bool stereo, bool saturating, EngineInstructions isa>
Float4 EngineCore::writeLinesAhead (const EngineBlock& block, LagrangeDelayLine::Ring& ringL, LagrangeDelayLine::Ring& ringR, bool watchWrites) const noexcept
{
    const auto& c = chunk;
    const float* left = block.left + c.start;
    const float* right = stereo ? block.right + c.start : left;
    const Float4 amount (satAmount), drive (satDrive);
    const auto writeFour = [&] (int i)
    {
        const auto row = [i] (const float* r)
        { return Float4::load (r + i); };
        const Float4 xL = Float4::loadUnaligned (left + i), xR = Float4::loadUnaligned (right + i);
        const auto in = StereoRouting::lineInputs<mode, saturating, isa> (xL, xR, row (c.wetL), row (c.wetR), row (c.feedback), amount, drive);
        ringL.writeFour (in.left);
        ringR.writeFour (in.right);
        return in;
    };
    Float4 loudest;
    int i = 0;
    // A loop of its own when watched, so that the other pays nothing.
    if (watchWrites)
        for (; i + 4 <= c.size; i += 4)
        {
            const auto in = writeFour (i);
            loudest = max (loudest, max (abs (in.left), abs (in.right)));
        }
    else
        for (; i + 4 <= c.size; i += 4)
            writeFour (i);
    for (; i < c.size; ++i)
    {
        const auto in = StereoRouting::lineInputs<mode, saturating> (left[i], right[i], c.wetL[i], c.wetR[i], c.feedback[i], satAmount, satDrive);
        ringL.write (in.left);
        ringR.write (in.right);
        loudest = max (loudest, Float4 (std::max (std::abs (in.left), std::abs (in.right))));
    }
    return loudest;
}

// The circulating part sample by sample: read, filter, route, saturate,
// write, and while holding, the hold's share of the write a copy of the
// lines at its whole delay. While bypass is fully on the lines stand still:
// neither read nor written.
template <StereoMode mode, bool stereo, bool holding>
Float4 EngineCore::runLinesSampleBySample (const EngineBlock& block) noexcept
{
    auto& c = chunk;
    const float* left = block.left + c.start;
    const float* right = stereo ? block.right + c.start : left;
    const StateVariableFilter<float>::Step lowCutStep (lowCutCoefficients), toneStep (toneCoefficients);
    const bool saturating = satAmount > DelayMath::saturationOnThreshold;
    [[maybe_unused]] const int loop = freezeHold.wholeDelay();
    auto ringL = delayLineL.ring();
    auto ringR = delayLineR.ring();
    float loudest = 0.0f;

    for (int i = 0; i < c.size; ++i)
    {
        const bool linesRun = DelayMath::linesRunDuringBypass (c.bypass[i]);
        float wetL = 0.0f, wetR = 0.0f;
        if (linesRun)
        {
            float readL = ringL.read (c.tapL, i), readR = ringR.read (c.tapR, i);
            if (c.fading)
            {
                readL = DelayMath::crossfade (ringL.read (c.fromTapL, i), readL, c.toShare[i]);
                readR = DelayMath::crossfade (ringR.read (c.fromTapR, i), readR, c.toShare[i]);
            }
            wetL = toneFilterL.lowPass (toneStep, lowCutFilterL.highPass (lowCutStep, readL));
            wetR = toneFilterR.lowPass (toneStep, lowCutFilterR.highPass (lowCutStep, readR));
        }

        auto in = saturating ? StereoRouting::lineInputs<mode, true> (left[i], right[i], wetL, wetR, c.feedback[i], satAmount, satDrive)
                             : StereoRouting::lineInputs<mode, false> (left[i], right[i], wetL, wetR, c.feedback[i], satAmount, satDrive);
        if (linesRun)
        {
            if constexpr (holding)
            {
                const auto held = StereoRouting::heldLineInputs<mode> (ringL.readWhole (loop), ringR.readWhole (loop));
                in = { DelayMath::crossfade (in.left, held.left, c.holdShare[i]), DelayMath::crossfade (in.right, held.right, c.holdShare[i]) };
            }
            ringL.write (in.left);
            ringR.write (in.right);
            loudest = std::max (loudest, std::max (std::abs (in.left), std::abs (in.right)));
        }
        c.wetL[i] = wetL;
        c.wetR[i] = wetR;
    }

    delayLineL.keep (ringL);
    delayLineR.keep (ringR);
    return Float4 (loudest);
}

// The makeup each line's repeats come back with: the one they were written
// with. While the history holds nothing but the present makeup, that is the
// present makeup, and nothing is read. Ahead, the lines have read the
// chunk's makeups with their samples; the chunk's writes follow. While
// holding, the hold's share of each write copies the makeup its sample
// was written with, as it copies the sample.
template <bool linesAlwaysRun, bool ahead, bool holding>
void EngineCore::takeMakeups (bool makeupsVary) noexcept
{
    auto& c = chunk;
    const auto linesRun = [&c] (int i)
    { return linesAlwaysRun || DelayMath::linesRunDuringBypass (c.bypass[i]); };
    if (! makeupsVary)
    {
        int writes = 0;
        for (int i = 0; i < c.size; ++i)
            writes += linesRun (i) ? 1 : 0;
        makeupHistory.skip (writes);
        c.makeupOfLeft = c.makeupOfRight = c.makeup;
        return;
    }

    auto ring = makeupHistory.ring();
    if constexpr (ahead)
        ring.writeRun (c.makeup, c.size);
    else
        for (int i = 0; i < c.size; ++i)
        {
            c.makeupL[i] = ring.nearest (c.tapL, i);
            c.makeupR[i] = ring.nearest (c.tapR, i);
            if (c.fading)
            {
                c.makeupL[i] = DelayMath::crossfade (ring.nearest (c.fromTapL, i), c.makeupL[i], c.toShare[i]);
                c.makeupR[i] = DelayMath::crossfade (ring.nearest (c.fromTapR, i), c.makeupR[i], c.toShare[i]);
            }
            if (! linesRun (i))
                continue;
            if constexpr (holding)
                ring.write (DelayMath::crossfade (c.makeup[i], ring.readWhole (freezeHold.wholeDelay()), c.holdShare[i]));
            else
                ring.write (c.makeup[i]);
        }
    makeupHistory.keep (ring);
    c.makeupOfLeft = c.makeupL;
    c.makeupOfRight = c.makeupR;
}
