#include "dsp/Decay.h"
#include "dsp/EngineCore.h"
#include "dsp/PhaseSteps.h"

#include <algorithm>

// The rest: once the input is silent, whatever the lines still hold has
// decayed below what any setting could make heard, and nothing moves, a
// block renders nothing but silence, which is what it would render anyway
// (the lines clearing meanwhile, a slice a block). Whatever a block reads
// keeps going as it would: the running count of the control intervals and
// the oscillators' phases step on by the rested samples, and the ramps, the
// time fade and the saturation's approach are still. The first block that is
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

// Every sample equal to zero, as the block's arithmetic sees it (a flushed
// denormal too); a NaN is not silent.
bool silent (const float* samples, int n) noexcept
{
    SimdMask quiet = Float4() <= Float4();
    int i = 0;
    for (; i + 4 <= n; i += 4)
        quiet = quiet && abs (Float4::loadUnaligned (samples + i)) <= Float4();
    bool allQuiet = allLanes (quiet);
    for (; i < n; ++i)
        allQuiet = allQuiet && samples[i] == 0.0f;
    return allQuiet;
}
} // namespace

bool EngineCore::mayRest (const EngineBlock& block) const noexcept
{
    const bool still = motionRamps.isSteady() && levelRamps.isSteady() && ! toneCutoffSmoothed.isSmoothing() && ! lowCutCutoffSmoothed.isSmoothing()
                       && ! timeFade.isRunning() && satAmount + (constants.saturationTarget - satAmount) * satSmoothingCoeff == satAmount;
    if (! rest.allowed || rest.quietWrites < rest.reach || ! still || ! (duckEnvelope <= settledDuckEnvelope))
        return false;
    const int n = block.numSamples;
    const bool sidechainHeard = constants.externalDetector && block.sidechainLeft != nullptr;
    return silent (block.left, n) && (block.right == nullptr || silent (block.right, n))
           && (! sidechainHeard || (silent (block.sidechainLeft, n) && silent (block.sidechainRight, n)));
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
// again.
void EngineCore::noteWrites (float loudest, int writes) noexcept
{
    rest.quietWrites = loudest > Decay::inaudibleInLines ? 0 : std::min (rest.reach, rest.quietWrites + writes);
}
