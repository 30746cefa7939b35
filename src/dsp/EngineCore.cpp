#include "dsp/EngineCore.h"

#include "dsp/ChunkFiltersAndDucking.h"
#include "dsp/ChunkHold.h"
#include "dsp/ChunkLines.h"
#include "dsp/ChunkModulation.h"
#include "dsp/ChunkOutput.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double delayRampSeconds = 0.08;
constexpr double parameterRampSeconds = 0.02;
constexpr double bypassRampSeconds = 0.01;
constexpr double makeupRampSeconds = 0.01;
constexpr double cutoffRampSeconds = 0.03;

constexpr std::array<float, 4> startPhases { 0.0f, 1.5707964f, 0.0f, 1.1f };

void retarget (GeometricRamp& ramp, float target) noexcept
{
    if (! DelayMath::withinFloatTolerance (target, ramp.getTargetValue()))
        ramp.setTargetValue (target);
}

void retarget (LinearRamps& ramps, int lane, float target) noexcept
{
    if (! DelayMath::withinFloatTolerance (target, ramps.getTargetValue (lane)))
        ramps.setTargetValue (lane, target);
}

void resetTo (GeometricRamp& ramp, double sampleRate, double rampSeconds, float value) noexcept
{
    ramp.reset (sampleRate, rampSeconds);
    ramp.setCurrentAndTargetValue (value);
}

void resetTo (LinearRamps& ramps, int lane, double sampleRate, double rampSeconds, float value) noexcept
{
    ramps.reset (lane, sampleRate, rampSeconds);
    ramps.setCurrentAndTargetValue (lane, value);
}

float bypassTarget (bool bypass) noexcept { return bypass ? 1.0f : 0.0f; }
} // namespace

void EngineCore::prepare (double sampleRate, const EngineParameters& p, EngineInstructions chosenInstructions, EngineResting resting)
{
    prepared = sampleRate > 0.0 && std::isfinite (sampleRate);
    if (! prepared)
        return;

    instructions = chosenInstructions;

    currentSampleRate = sampleRate;

    const int maximumDelay = (int) std::ceil (2.0 * sampleRate) + 16;
    delayLineL.prepare (maximumDelay);
    delayLineR.prepare (maximumDelay);

    for (auto* filter : { &lowCutFilterL, &lowCutFilterR, &toneFilterL, &toneFilterR })
        filter->reset();
    const float lowCut = DelayMath::lowCutCutoffHz (p.lowCut, sampleRate);
    const float tone = DelayMath::toneCutoffHz (p.tone, sampleRate);
    lowCutCoefficients.setCutoff (lowCut, sampleRate);
    toneCoefficients.setCutoff (tone, sampleRate);

    resetTo (levelRamps, mixLane, sampleRate, parameterRampSeconds, p.mix * 0.01f);
    resetTo (levelRamps, gainLane, sampleRate, parameterRampSeconds, DelayMath::outputGain (p.outputDb));
    resetTo (motionRamps, feedbackLane, sampleRate, parameterRampSeconds, p.feedback * 0.01f);
    resetTo (motionRamps, depthLane, sampleRate, parameterRampSeconds, p.modDepth);
    resetTo (levelRamps, duckAmountLane, sampleRate, parameterRampSeconds, p.ducking);
    resetTo (motionRamps, timeLane, sampleRate, delayRampSeconds, p.targetMs);
    timeFade.prepare (sampleRate);
    freezeHold.prepare (sampleRate, p.freeze, wholeDelaySamples (p.targetMs));
    resetTo (motionRamps, bypassLane, sampleRate, bypassRampSeconds, bypassTarget (p.bypass));
    resetTo (toneCutoffSmoothed, sampleRate, cutoffRampSeconds, tone);
    resetTo (lowCutCutoffSmoothed, sampleRate, cutoffRampSeconds, lowCut);

    satAmount = p.saturation;
    satDrive = 1.0f + 6.0f * satAmount;
    satMakeupTarget = DelayMath::saturationMakeup (satAmount, satDrive);
    resetTo (levelRamps, makeupLane, sampleRate, makeupRampSeconds, satMakeupTarget);
    makeupHistory.prepare (maximumDelay, satMakeupTarget);
    samplesIntoControlInterval = 0;
    satSmoothingCoeff = 1.0f - std::exp (-1.0f / ((float) sampleRate * 0.005f));

    duckEnvelope = 0.0f;
    lfoPhase = startPhases;
    parametersTaken = false;
    // Fresh lines hold nothing: the engine may rest from the first block.
    rest = {};
    rest.allowed = resting == EngineResting::allowed;
    rest.reach = maximumDelay + 4;
    rest.quietWrites = rest.reach;
}

void EngineCore::setPhaseIncrements (float modRate) noexcept
{
    // Each lane's product as w x rate, the second's then x 0.85.
    const Float4 w (DelayMath::twoPi / (float) currentSampleRate);
    const Float4 increments = w * Float4 (modRate, modRate, 5.3f, 6.7f) * Float4 (1.0f, 0.85f, 1.0f, 1.0f);
    increments.storeUnaligned (phaseIncrement.data());
    // A phase that moves less than a sixteenth of a turn per sample cannot
    // wrap and come back past its start within one chunk.
    phasesStepSlowly = allLanes (Float4() <= increments && increments < Float4 (DelayMath::twoPi / (float) controlInterval));
}

// Filter cutoffs and saturation move at the control rate, once every 16
// samples of the running count whatever the host's block size: the cutoff
// the ramp reaches at the end of the interval applies from its start.
void EngineCore::controlUpdate (float saturationTarget) noexcept
{
    lowCutCoefficients.setCutoff (lowCutCutoffSmoothed.skip (controlInterval), currentSampleRate);
    toneCoefficients.setCutoff (toneCutoffSmoothed.skip (controlInterval), currentSampleRate);

    const float nextAmount = satAmount + (saturationTarget - satAmount) * satSmoothingCoeff;
    if (nextAmount == satAmount)
        return;
    satAmount = nextAmount;
    satDrive = 1.0f + 6.0f * satAmount;
    satMakeupTarget = DelayMath::saturationMakeup (satAmount, satDrive);
    retarget (levelRamps, makeupLane, satMakeupTarget);
}

void EngineCore::takeParameters (const EngineParameters& p) noexcept
{
    // An unchanged value would give the target or constant it gave before,
    // so only what moved is worked out again.
    const auto moved = [&] (auto field)
    { return ! parametersTaken || ! (p.*field == parametersInForce.*field); };
    using P = EngineParameters;
    if (moved (&P::targetMs))
    {
        if (p.timeChange == TimeChange::glide)
            retarget (motionRamps, timeLane, p.targetMs);
        else if (! timeFade.isRunning())
            fadeTo (p.targetMs);
        // else the fade that runs takes the move up when it and its rest end
    }
    if (moved (&P::bypass))
        retarget (motionRamps, bypassLane, bypassTarget (p.bypass));
    if (moved (&P::mix))
        retarget (levelRamps, mixLane, p.mix * 0.01f);
    if (moved (&P::outputDb))
        retarget (levelRamps, gainLane, DelayMath::outputGain (p.outputDb));
    if (moved (&P::feedback))
        retarget (motionRamps, feedbackLane, p.feedback * 0.01f);
    if (moved (&P::tone))
        retarget (toneCutoffSmoothed, DelayMath::toneCutoffHz (p.tone, currentSampleRate));
    if (moved (&P::lowCut))
        retarget (lowCutCutoffSmoothed, DelayMath::lowCutCutoffHz (p.lowCut, currentSampleRate));
    if (moved (&P::modDepth))
        retarget (motionRamps, depthLane, p.modDepth);
    if (moved (&P::ducking))
        retarget (levelRamps, duckAmountLane, p.ducking);
    if (moved (&P::modRate))
        setPhaseIncrements (p.modRate);
    // A hold that starts holds at the time the lines run at; a time moved
    // while holding moves what is heard of the hold, not the hold.
    if (moved (&P::freeze))
        freezeHold.aim (p.freeze, wholeDelaySamples (motionRamps.getCurrentValue (timeLane)));

    const float sampleRate = (float) currentSampleRate;
    if (moved (&P::duckAttack))
        constants.attackStep = 1.0f - DelayMath::envelopeCoefficient (p.duckAttack, 0.1f, sampleRate);
    if (moved (&P::duckRelease))
        constants.releaseStep = 1.0f - DelayMath::envelopeCoefficient (p.duckRelease, 10.0f, sampleRate);
    constants.saturationTarget = std::clamp (p.saturation, 0.0f, 1.0f);
    constants.duckSens = p.duckSens;
    constants.externalDetector = p.duckSource == DuckSource::externalSidechain;
    parametersInForce = p;
    parametersTaken = true;
}

// Fade: the time lane jumps to the target, and the lines fade over from a
// read at the time it held, or had glided to, to a read at the target.
void EngineCore::fadeTo (float targetMs) noexcept
{
    if (DelayMath::withinFloatTolerance (targetMs, motionRamps.getTargetValue (timeLane)))
        return;
    timeFade.start (motionRamps.getCurrentValue (timeLane));
    motionRamps.setCurrentAndTargetValue (timeLane, targetMs);
}

// A fade runs its whole length and its rest whatever moves meanwhile, so
// continuous moves give steps one after another, never a fade started
// again half way; when the rest ends, a target that moved meanwhile starts
// the next.
void EngineCore::takeFadeTurn() noexcept
{
    if (! timeFade.hasEnded())
        return;
    timeFade.stop();
    if (parametersInForce.timeChange == TimeChange::fade)
        fadeTo (parametersInForce.targetMs);
}

BlockPeaks EngineCore::process (const EngineBlock& block, const EngineParameters& p) noexcept
{
    if (! prepared || block.numSamples <= 0 || block.left == nullptr)
        return {};

    // Unchanged parameters would retarget nothing and give the same block
    // constants, so they are worked out only when a value moves. The
    // oscillators first step through the rest with the rate it had.
    if (! parametersTaken || p != parametersInForce)
    {
        stepRestedPhases();
        takeParameters (p);
    }
    if (rest.quietWrites >= rest.reach && mayRest (block))
        return restThrough (block);
    if (rest.resting)
        wake();

    const bool stereo = block.right != nullptr;
    BlockPeaks peaks;
    switch (parametersInForce.mode)
    {
        case StereoMode::stereo:
            peaks = stereo ? renderBlockWithChosenInstructions<StereoMode::stereo, true> (block) : renderBlockWithChosenInstructions<StereoMode::stereo, false> (block);
            break;
        case StereoMode::pingPong:
            peaks = stereo ? renderBlockWithChosenInstructions<StereoMode::pingPong, true> (block) : renderBlockWithChosenInstructions<StereoMode::pingPong, false> (block);
            break;
        case StereoMode::cross:
            peaks = stereo ? renderBlockWithChosenInstructions<StereoMode::cross, true> (block) : renderBlockWithChosenInstructions<StereoMode::cross, false> (block);
            break;
        case StereoMode::midSide:
            peaks = stereo ? renderBlockWithChosenInstructions<StereoMode::midSide, true> (block) : renderBlockWithChosenInstructions<StereoMode::midSide, false> (block);
            break;
    }
    return peaks;
}

// The whole block in the copy compiled for the chosen instructions.
template <StereoMode mode, bool stereo>
BlockPeaks EngineCore::renderBlockWithChosenInstructions (const EngineBlock& block) noexcept
{
    return InstructionSets::renderWith (instructions, [this, &block]<EngineInstructions isa>()
                                        { return renderBlock<mode, stereo, isa> (block); });
}

// A chunk is the part of a control interval that falls into this block; an
// interval starts with a control update. What does not depend on the
// circulating signal (smoothers, modulation, ducking) is worked out for the
// whole chunk first; then the lines run sample by sample; then the output is
// mixed. Each value is still computed by the same float operations in the
// same order as a plain sample-by-sample loop would.
template <StereoMode mode, bool stereo, EngineInstructions isa>
BlockPeaks EngineCore::renderBlock (const EngineBlock& block) noexcept
{
    Float4 inputPeak, outputPeak, duckPeak;
    const bool watchWrites = rest.watchWrites;
    // What a chunk wrote, where the rest watches.
    const auto wrote = [this, watchWrites] (Float4 loudest, int writes)
    {
        if (watchWrites)
            watch (loudest, writes);
    };
    for (chunk.start = 0; chunk.start < block.numSamples; chunk.start += chunk.size)
    {
        if (samplesIntoControlInterval == 0)
            controlUpdate (constants.saturationTarget);
        chunk.size = std::min (controlInterval - samplesIntoControlInterval, block.numSamples - chunk.start);
        samplesIntoControlInterval = (samplesIntoControlInterval + chunk.size) % controlInterval;

        if (timeFade.isRunning())
            takeFadeTurn();
        chunk.fading = timeFade.isCrossfading();
        if (chunk.fading)
            timeFade.takeShares (chunk.toShare, chunk.size);
        else if (timeFade.isRunning())
            timeFade.rest (chunk.size);
        takeSmoothedValues<isa>();
        modulate<isa>();
        DuckFollower follower = duckFollower (block);
        const bool makeupsVary = ! (chunk.makeupSteady && makeupHistory.holdsOnly (chunk.makeup[0]));
        // Within a block the bypass ramp only rises or only falls, so the
        // ends of the chunk bound it.
        const bool linesRunThroughout = DelayMath::linesRunDuringBypass (std::max (chunk.bypass[0], chunk.bypass[chunk.size - 1]));
        // Out of line, so that the chunks that do not hold pay for none of it.
        if (! freezeHold.isIdle())
        {
            follower.follow (chunk.size);
            Float4 loudestWrite;
            InstructionSets::Compiled<isa>::template apart<&EngineCore::runLinesHolding<mode, stereo>> (*this, block, makeupsVary, &loudestWrite);
            wrote (loudestWrite, linesRunThroughout ? chunk.size : 0);
        }
        else if (linesRunThroughout)
        {
            if (chunk.shortestWholeDelay >= (float) chunk.size)
            {
                wrote (runLinesAhead<mode, stereo, isa> (block, makeupsVary, follower, watchWrites), chunk.size);
                takeMakeups<true, true> (makeupsVary);
            }
            else
            {
                follower.follow (chunk.size);
                wrote (runLinesSampleBySample<mode, stereo> (block), chunk.size);
                takeMakeups<true, false> (makeupsVary);
            }
        }
        else
        {
            // Part of the chunk, or none of it, is written: its writes are
            // not counted towards the rest, its loudest is.
            follower.follow (chunk.size);
            wrote (runLinesSampleBySample<mode, stereo> (block), 0);
            takeMakeups<false, false> (makeupsVary);
        }
        duckEnvelope = follower.envelope;
        duckPeak = max (duckPeak, mapDuck<isa>());

        takeOutputGains();
        if constexpr (stereo && isa == EngineInstructions::avx2)
        {
            mixChannelsSideBySide<isa> (block.left + chunk.start, block.right + chunk.start, inputPeak, outputPeak);
            continue;
        }
        mixChannel (block.left + chunk.start, chunk.wetL, chunk.makeupOfLeft, inputPeak, outputPeak);
        if constexpr (stereo)
            mixChannel (block.right + chunk.start, chunk.wetR, chunk.makeupOfRight, inputPeak, outputPeak);
    }
    noteWrites (watchWrites, inputPeak.largest());
    return { inputPeak.largest(), outputPeak.largest(), duckPeak.largest() };
}
