#include "dsp/DelayEngine.h"

#include "dsp/EngineCore.h"
#include "dsp/OutputLaw.h"
#include "dsp/QuadrantSine.h"
#include "dsp/StereoRouting.h"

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

DelayEngine::DelayEngine() : core (std::make_unique<EngineCore>()) {}
DelayEngine::~DelayEngine() = default;

void DelayEngine::prepare (double sampleRate, const EngineParameters& parameters, EngineInstructions instructions)
{
    core->prepare (sampleRate, parameters, canRenderWith (instructions) ? instructions : EngineInstructions::baseline);
}

bool DelayEngine::canRenderWith (EngineInstructions instructions) noexcept
{
#if SORVANE_SIMD_AVX2
    if (instructions == EngineInstructions::avx2)
    {
        __builtin_cpu_init();
        return __builtin_cpu_supports ("avx2");
    }
#endif
    return instructions == EngineInstructions::baseline;
}

EngineInstructions DelayEngine::fastestInstructions() noexcept
{
    return canRenderWith (EngineInstructions::avx2) ? EngineInstructions::avx2 : EngineInstructions::baseline;
}

BlockPeaks DelayEngine::process (const EngineBlock& block, const EngineParameters& parameters) noexcept { return core->process (block, parameters); }

void EngineCore::prepare (double sampleRate, const EngineParameters& p, EngineInstructions chosenInstructions)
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
    // constants, so they are worked out only when a value moves.
    if (! parametersTaken || p != parametersInForce)
        takeParameters (p);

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

template <StereoMode mode, bool stereo>
BlockPeaks EngineCore::renderBlockWithChosenInstructions (const EngineBlock& block) noexcept
{
#if SORVANE_SIMD_AVX2
    if (instructions == EngineInstructions::avx2)
        return renderBlockAvx2<mode, stereo> (block);
#endif
    return renderBlock<mode, stereo, EngineInstructions::baseline> (block);
}

#if SORVANE_SIMD_AVX2
// The whole block, everything it calls inlined, compiled for AVX2.
template <StereoMode mode, bool stereo>
BlockPeaks EngineCore::renderBlockAvx2 (const EngineBlock& block) noexcept
{
    return renderBlock<mode, stereo, EngineInstructions::avx2> (block);
}
#endif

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
        if (DelayMath::linesRunDuringBypass (std::max (chunk.bypass[0], chunk.bypass[chunk.size - 1])))
        {
            if (chunk.shortestWholeDelay >= (float) chunk.size)
            {
                runLinesAhead<mode, stereo, isa> (block, makeupsVary, follower);
                takeMakeups<true, true> (makeupsVary);
            }
            else
            {
                follower.follow (chunk.size);
                runLinesSampleBySample<mode, stereo> (block);
                takeMakeups<true, false> (makeupsVary);
            }
        }
        else
        {
            follower.follow (chunk.size);
            runLinesSampleBySample<mode, stereo> (block);
            takeMakeups<false, false> (makeupsVary);
        }
        duckEnvelope = follower.envelope;
        duckPeak = max (duckPeak, mapDuck<isa>());

        takeOutputGains();
#if SORVANE_SIMD_AVX2
        if constexpr (stereo && isa == EngineInstructions::avx2)
        {
            mixChannelsSideBySide (block.left + chunk.start, block.right + chunk.start, inputPeak, outputPeak);
            continue;
        }
#endif
        mixChannel (block.left + chunk.start, chunk.wetL, chunk.makeupOfLeft, inputPeak, outputPeak);
        if constexpr (stereo)
            mixChannel (block.right + chunk.start, chunk.wetR, chunk.makeupOfRight, inputPeak, outputPeak);
    }
    return { inputPeak.largest(), outputPeak.largest(), duckPeak.largest() };
}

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
#if SORVANE_SIMD_AVX2
    if constexpr (isa == EngineInstructions::avx2)
        return takeMovingValuesAvx2();
#endif
    takeMovingValues();
}

void EngineCore::takeMovingValuesHere() noexcept
{
    auto& c = chunk;
    motionRamps.takeValues (c.depth, c.time, c.bypass, c.feedback, c.size);
    levelRamps.takeValues (c.makeup, c.mix, c.gain, c.duckAmount, c.size);
}

// Out of line, so that the steady chunks pay for none of its registers.
[[gnu::noinline]] void EngineCore::takeMovingValues() noexcept
{
    takeMovingValuesHere();
}

#if SORVANE_SIMD_AVX2
[[gnu::noinline]] void EngineCore::takeMovingValuesAvx2() noexcept
{
    takeMovingValuesHere();
}
#endif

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
#if SORVANE_SIMD_AVX2
    if constexpr (isa == EngineInstructions::avx2)
        c.shortestWholeDelay = LagrangeDelayLine::tapsForBoth (delayLineL, c.delayL, c.tapL, delayLineR, c.delayR, c.tapR, size);
    else
#endif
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
#if SORVANE_SIMD_AVX2
    if constexpr (isa == EngineInstructions::avx2)
        for (; i + 8 <= c.size; i += 8)
        {
            const Float8 depth = Float8::loadUnaligned (c.duckAmount + i) * DelayMath::duckFraction (Float8::loadUnaligned (c.envelope + i), constants.duckSens);
            (Float8 (1.0f) - depth).storeUnaligned (c.duckGain + i);
            peak = max (peak, largerHalf (depth));
        }
#endif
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

// The circulating part while the lines run through the whole chunk and no
// delay is shorter than it: what the chunk reads was written before it, so
// the reads go first, four samples at a time, with the makeups the repeats
// come back with; then the filters run sample by sample, both lines at once;
// then the line inputs are routed, saturated and written four samples at a
// time.
template <StereoMode mode, bool stereo, EngineInstructions isa>
void EngineCore::runLinesAhead (const EngineBlock& block, bool makeupsVary, DuckFollower& follower) noexcept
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
    {
#if SORVANE_SIMD_AVX2
        if constexpr (isa == EngineInstructions::avx2)
            readBothTimesAheadAvx2 (makeupsVary);
        else
#endif
            readBothTimesAhead (makeupsVary);
    }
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

    if (satAmount > DelayMath::saturationOnThreshold)
        writeLinesAhead<mode, stereo, true, isa> (block, ringL, ringR);
    else
        writeLinesAhead<mode, stereo, false, isa> (block, ringL, ringR);
    delayLineL.keep (ringL);
    delayLineR.keep (ringR);
}

// The reads of the lines ahead while a time fade runs: each line read at the
// time the fade leaves and at the one it reaches, blended by the reached
// read's share, and so are the makeups the two reads come back with. Out of
// line: the chunks without a fade pay for none of it.
[[gnu::noinline]] void EngineCore::readBothTimesAhead (bool makeupsVary) noexcept
{
    readBothTimesAheadHere (makeupsVary);
}

#if SORVANE_SIMD_AVX2
[[gnu::noinline]] void EngineCore::readBothTimesAheadAvx2 (bool makeupsVary) noexcept
{
    readBothTimesAheadHere (makeupsVary);
}
#endif

void EngineCore::readBothTimesAheadHere (bool makeupsVary) noexcept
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

// The chunk's line inputs, four samples at a time, into the lines.
template <StereoMode mode, bool stereo, bool saturating, EngineInstructions isa>
void EngineCore::writeLinesAhead (const EngineBlock& block, LagrangeDelayLine::Ring& ringL, LagrangeDelayLine::Ring& ringR) const noexcept
{
    const auto& c = chunk;
    const float* left = block.left + c.start;
    const float* right = stereo ? block.right + c.start : left;
    const Float4 amount (satAmount), drive (satDrive);
    int i = 0;
    for (; i + 4 <= c.size; i += 4)
    {
        const auto row = [i] (const float* r)
        { return Float4::load (r + i); };
        const Float4 xL = Float4::loadUnaligned (left + i), xR = Float4::loadUnaligned (right + i);
#if SORVANE_SIMD_AVX2
        const auto in = isa == EngineInstructions::avx2 ? StereoRouting::lineInputsSideBySide<mode, saturating> (xL, xR, row (c.wetL), row (c.wetR), row (c.feedback), satAmount, satDrive)
                                                        : StereoRouting::lineInputs<mode, saturating> (xL, xR, row (c.wetL), row (c.wetR), row (c.feedback), amount, drive);
#else
        const auto in = StereoRouting::lineInputs<mode, saturating> (xL, xR, row (c.wetL), row (c.wetR), row (c.feedback), amount, drive);
#endif
        ringL.writeFour (in.left);
        ringR.writeFour (in.right);
    }
    for (; i < c.size; ++i)
    {
        const auto in = StereoRouting::lineInputs<mode, saturating> (left[i], right[i], c.wetL[i], c.wetR[i], c.feedback[i], satAmount, satDrive);
        ringL.write (in.left);
        ringR.write (in.right);
    }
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

// The circulating part sample by sample: read, filter, route, saturate,
// write. While bypass is fully on the lines are frozen: neither read nor
// written.
template <StereoMode mode, bool stereo>
void EngineCore::runLinesSampleBySample (const EngineBlock& block) noexcept
{
    auto& c = chunk;
    const float* left = block.left + c.start;
    const float* right = stereo ? block.right + c.start : left;
    const StateVariableFilter<float>::Step lowCutStep (lowCutCoefficients), toneStep (toneCoefficients);
    const bool saturating = satAmount > DelayMath::saturationOnThreshold;
    auto ringL = delayLineL.ring();
    auto ringR = delayLineR.ring();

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

        const auto in = saturating ? StereoRouting::lineInputs<mode, true> (left[i], right[i], wetL, wetR, c.feedback[i], satAmount, satDrive)
                                   : StereoRouting::lineInputs<mode, false> (left[i], right[i], wetL, wetR, c.feedback[i], satAmount, satDrive);
        if (linesRun)
        {
            ringL.write (in.left);
            ringR.write (in.right);
        }
        c.wetL[i] = wetL;
        c.wetR[i] = wetR;
    }

    delayLineL.keep (ringL);
    delayLineR.keep (ringR);
}

// The makeup each line's repeats come back with: the one they were written
// with. While the history holds nothing but the present makeup, that is the
// present makeup, and nothing is read. Ahead, the lines have read the
// chunk's makeups with their samples; the chunk's writes follow.
template <bool linesAlwaysRun, bool ahead>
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
            if (linesRun (i))
                ring.write (c.makeup[i]);
        }
    makeupHistory.keep (ring);
    c.makeupOfLeft = c.makeupL;
    c.makeupOfRight = c.makeupR;
}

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

#if SORVANE_SIMD_AVX2
// Both channels at once, four samples of each side by side in one register
// of eight (for the AVX2 copy of the block).
void EngineCore::mixChannelsSideBySide (float* left, float* right, Float4& inputPeak, Float4& outputPeak) const noexcept
{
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
#endif
