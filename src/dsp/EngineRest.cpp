#include "dsp/Decay.h"
#include "dsp/EngineCore.h"
#include "dsp/PhaseSteps.h"

#include <algorithm>
#include <array>

// The rest: once the input is silent, whatever the lines still hold has
// decayed below what any setting could make heard, and nothing moves, a
// block renders nothing but silence, which is what it would render anyway
// (the lines clearing meanwhile, a slice a block). Whatever a block reads
// keeps going as it would: the running count of the control intervals and
// the oscillators' phases step on by the rested samples, and the ramps, the
// time fade, FREEZE's turn and the saturation's approach are still. The first block that is
// not silent, or whose parameters set something moving, renders from the
// state a block that never rested would have, but for the lines, the
// filters and the duck envelope, which hold zeros where it would hold what
// lies below the thresholds.
namespace
{
// The duck envelope at rest: 60 dB below the duck floor, where every
// sensitivity maps it to the depth of silence, and far enough below it that
// the rest of the envelope cannot tip a mapping once the input returns.
constexpr float settledDuckEnvelope = 1.0e-6f;

// How far apart the oscillators catch up with the rest, in samples: rarely
// enough that a resting block costs next to nothing, often enough that
// catching up when the rest ends is quick.
constexpr int phaseStepsApart = 4096;

// The storage cleared per rested sample of a block.
constexpr int clearedPerSample = 16;

// Every sample of the channels zero, as the block's arithmetic sees it: the
// bits of all of them together, four samples of each channel at a time.
// (Where it does not flush denormals, a denormal wakes the engine, which then
// renders what it would have rested through.)
bool silent (const std::array<const float*, 4>& channels, int n) noexcept
{
    Float4 bits;
    int i = 0;
    for (; i + 4 <= n; i += 4)
        for (const float* channel : channels)
            bits = orBits (bits, Float4::loadUnaligned (channel + i));
    for (; i < n; ++i)
        for (const float* channel : channels)
            bits = orBits (bits, Float4 (channel[i]));
    return allLanes (abs (bits) <= Float4());
}
} // namespace

bool EngineCore::mayRest (const EngineBlock& block) const noexcept
{
    const bool still = motionRamps.isSteady() && levelRamps.isSteady() && ! toneCutoffSmoothed.isSmoothing() && ! lowCutCutoffSmoothed.isSmoothing()
                       && ! timeFade.isRunning() && ! freezeHold.isTurning() && satAmount + (constants.saturationTarget - satAmount) * satSmoothingCoeff == satAmount;
    if (! rest.allowed || rest.quietWrites < rest.reach || ! still || ! (duckEnvelope <= settledDuckEnvelope))
        return false;
    // The sidechain counts where it is the detector; a channel that is not
    // there stands in as the main left.
    const bool sidechainHeard = constants.externalDetector && block.sidechainLeft != nullptr;
    const float* right = block.right != nullptr ? block.right : block.left;
    return silent ({ block.left, right, sidechainHeard ? block.sidechainLeft : block.left, sidechainHeard ? block.sidechainRight : block.left }, block.numSamples);
}

// Silence for the block, and the ducking depth the settled envelope maps to,
// which the sensitivity may lift above none.
BlockPeaks EngineCore::restThrough (const EngineBlock& block) noexcept
{
    if (! rest.resting)
        beginRest();
    const int n = block.numSamples;
    std::fill_n (block.left, n, 0.0f);
    if (block.right != nullptr)
        std::fill_n (block.right, n, 0.0f);

    samplesIntoControlInterval = (samplesIntoControlInterval + n) % controlInterval;
    rest.unsteppedSamples += n;
    if (rest.unsteppedSamples >= phaseStepsApart)
        stepRestedPhases();

    const int slice = clearedPerSample * n;
    delayLineL.clearFrom (rest.cleared, slice);
    rest.cleared = delayLineR.clearFrom (rest.cleared, slice);

    const float duckAmount = levelRamps.getTargetValue (duckAmountLane);
    return { 0.0f, 0.0f, duckAmount == 0.0f ? 0.0f : duckAmount * DelayMath::duckFraction (duckEnvelope, constants.duckSens) };
}

void EngineCore::beginRest() noexcept
{
    rest.resting = true;
    rest.cleared = 0;
    for (auto* filter : { &lowCutFilterL, &lowCutFilterR, &toneFilterL, &toneFilterR })
        filter->reset();
    duckEnvelope = 0.0f;
}

void EngineCore::wake() noexcept
{
    rest.resting = false;
    stepRestedPhases();
}

void EngineCore::stepRestedPhases() noexcept
{
    for (size_t lane = 0; lane < lfoPhase.size(); ++lane)
        lfoPhase[lane] = PhaseSteps::advance (lfoPhase[lane], phaseIncrement[lane], DelayMath::twoPi, rest.unsteppedSamples);
    rest.unsteppedSamples = 0;
}

// After a block that rendered: a write above the threshold starts the count
// again, and so does a block whose writes went unwatched. They are watched
// after a block whose input lay below the threshold: while the input plays,
// the count has no reason to run, and the lines' writes nothing to pay.
void EngineCore::noteWrites (bool watched, float inputPeak) noexcept
{
    const bool quiet = watched && rest.loudestWrite <= Decay::inaudibleInLines;
    rest.quietWrites = quiet ? std::min (rest.reach, rest.quietWrites + rest.watchedWrites) : 0;
    rest.watchWrites = inputPeak <= Decay::inaudibleInLines;
    rest.loudestWrite = 0.0f;
    rest.watchedWrites = 0;
}
