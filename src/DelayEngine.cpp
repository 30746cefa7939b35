/*
 * Renders a stereo or mono delay in place: two modulated lines with filtered feedback, saturation
 * on the way in, ducking of the wet signal and a bypass crossfade. A valid prepare call must come
 * first, since process does nothing without one. Each block first sets the smoother targets, then
 * is cut into chunks; for each chunk the control values move, the delays are worked out, and the
 * samples are rendered from them. Smoothers, oscillator phases, filter states and the duck
 * envelope carry over from chunk to chunk and block to block, so a different block size does not
 * restart them.
 */
#include "DelayEngine.h"

#include <cmath>

using DelayMath::StereoMode;

namespace
{
// Ramp lengths in seconds. The delay time has the longest one because moving the read point bends
// the pitch of what is heard; at 48 kHz it takes 3840 samples, the bypass fade 480.
constexpr double delayRampSeconds = 0.08;
constexpr double parameterRampSeconds = 0.02;
constexpr double bypassRampSeconds = 0.01;
constexpr double makeupRampSeconds = 0.01;
constexpr double cutoffRampSeconds = 0.03;

// Radians, in the order of phaseIncrement: slow left, slow right, flutter left, flutter right. The
// slow right oscillator starts a quarter turn ahead, so the two sides do not move together.
constexpr std::array<float, 4> startPhases { 0.0f, 1.5707964f, 0.0f, 1.1f };

// Compares with the present target, not the present value, so passing unchanged parameters with
// each block lets a running ramp finish instead of starting it again.
template <typename Smoother>
void retarget (Smoother& smoother, float target) noexcept
{
    if (! DelayMath::withinFloatTolerance (target, smoother.getTargetValue()))
        smoother.setTargetValue (target);
}

// The ramp length is set first, then both ends of the ramp get the value, so nothing glides in
// from an older setting.
template <typename Smoother>
void resetTo (Smoother& smoother, double sampleRate, double rampSeconds, float value) noexcept
{
    smoother.reset (sampleRate, rampSeconds);
    smoother.setCurrentAndTargetValue (value);
}

float bypassTarget (bool bypass) noexcept { return bypass ? 1.0f : 0.0f; }

float maxAbs (float a, float b) noexcept { return std::max (std::abs (a), std::abs (b)); }
} // namespace

void DelayEngine::prepare (double sampleRate, const EngineParameters& p)
{
    // A NaN rate fails the first test and an infinite one the second. The engine then stays
    // unprepared, and the early return leaves the other members as they were.
    prepared = sampleRate > 0.0 && std::isfinite (sampleRate);
    if (! prepared)
        return;

    currentSampleRate = sampleRate;

    // Two seconds is the longest delay DelayMath::delaySamples gives, plus a margin of 16 samples:
    // 96016 at 48 kHz.
    const int maximumDelay = (int) std::ceil (2.0 * sampleRate) + 16;
    delayLineL.prepare (maximumDelay);
    delayLineR.prepare (maximumDelay);

    for (auto* filter : { &lowCutFilterL, &lowCutFilterR, &toneFilterL, &toneFilterR })
        filter->reset();
    // The coefficients and the cutoff ramps start from the same two values, so the first
    // controlUpdate has no jump to make.
    const float lowCut = DelayMath::lowCutCutoffHz (p.hpf, sampleRate);
    const float tone = DelayMath::toneCutoffHz (p.tone, sampleRate);
    lowCutCoefficients.setCutoff (lowCut, sampleRate);
    toneCoefficients.setCutoff (tone, sampleRate);

    // Mix and feedback arrive in percent, so 35 becomes 0.35. The scaling here must match
    // retargetSmoothers, or the first block would begin with a ramp.
    resetTo (mixSmoothed, sampleRate, parameterRampSeconds, p.mix * 0.01f);
    resetTo (outputGainSmoothed, sampleRate, parameterRampSeconds, DelayMath::outputGain (p.outputDb));
    resetTo (feedbackSmoothed, sampleRate, parameterRampSeconds, p.feedback * 0.01f);
    resetTo (modDepthSmoothed, sampleRate, parameterRampSeconds, p.modDepth);
    resetTo (duckAmountSmoothed, sampleRate, parameterRampSeconds, p.ducking);
    resetTo (delayMsSmoothed, sampleRate, delayRampSeconds, p.targetMs);
    resetTo (bypassSmoothed, sampleRate, bypassRampSeconds, bypassTarget (p.bypass));
    resetTo (toneCutoffSmoothed, sampleRate, cutoffRampSeconds, tone);
    resetTo (lowCutCutoffSmoothed, sampleRate, cutoffRampSeconds, lowCut);

    satAmount = p.saturation;
    // Drive runs from 1 at no saturation to 7 at full, and controlUpdate must use the same
    // formula.
    satDrive = 1.0f + 6.0f * satAmount;
    satMakeupTarget = DelayMath::saturationMakeup (satAmount, satDrive);
    resetTo (makeupSmoothed, sampleRate, makeupRampSeconds, satMakeupTarget);
    // The step of a 5 ms one-pole if taken per sample, about 0.0042 at 48 kHz. controlUpdate takes
    // it once per chunk, so the time constant is 240 chunks there.
    satSmoothingCoeff = 1.0f - std::exp (-1.0f / ((float) sampleRate * 0.005f));

    duckEnvelope = 0.0f;
    lfoPhase = startPhases;
}

void DelayEngine::retargetSmoothers (const EngineParameters& p) noexcept
{
    retarget (delayMsSmoothed, p.targetMs);
    retarget (bypassSmoothed, bypassTarget (p.bypass));
    retarget (mixSmoothed, p.mix * 0.01f);
    retarget (outputGainSmoothed, DelayMath::outputGain (p.outputDb));
    retarget (feedbackSmoothed, p.feedback * 0.01f);
    retarget (toneCutoffSmoothed, DelayMath::toneCutoffHz (p.tone, currentSampleRate));
    retarget (lowCutCutoffSmoothed, DelayMath::lowCutCutoffHz (p.hpf, currentSampleRate));
    retarget (modDepthSmoothed, p.modDepth);
    retarget (duckAmountSmoothed, p.ducking);
}

// Radians per sample. The right slow oscillator runs at 0.85 of the left one's rate, so their
// offset keeps drifting; the flutter pair stays at 5.3 and 6.7 Hz whatever modRate is.
void DelayEngine::setPhaseIncrements (float modRate) noexcept
{
    const float w = DelayMath::twoPi / (float) currentSampleRate;
    phaseIncrement = { w * modRate, w * modRate * 0.85f, w * 5.3f, w * 6.7f };
}

// Filter cutoffs and saturation move at the control rate: the cutoff the ramp
// reaches at the end of the chunk applies from its start.
void DelayEngine::controlUpdate (int numSamples, float saturationTarget) noexcept
{
    // skip moves the ramp on by the whole chunk, so its length in time does not depend on how the
    // block is cut.
    lowCutCoefficients.setCutoff (lowCutCutoffSmoothed.skip (numSamples), currentSampleRate);
    toneCoefficients.setCutoff (toneCutoffSmoothed.skip (numSamples), currentSampleRate);

    const float nextAmount = satAmount + (saturationTarget - satAmount) * satSmoothingCoeff;
    // Once the step no longer changes the float, the drive and makeup stay valid and the tanh
    // inside saturationMakeup is saved.
    if (nextAmount == satAmount)
        return;
    satAmount = nextAmount;
    satDrive = 1.0f + 6.0f * satAmount;
    satMakeupTarget = DelayMath::saturationMakeup (satAmount, satDrive);
    // The makeup gain has its own per-sample ramp, so a new value per chunk is not heard as a
    // step.
    retarget (makeupSmoothed, satMakeupTarget);
}

float DelayEngine::computeDelaySamples (float timeMs, float offsetMs) const noexcept
{
    return DelayMath::delaySamples ((float) currentSampleRate, timeMs, offsetMs);
}

// The modulated delay of both lines for each sample of the chunk. The
// oscillators do not depend on the audio, so they run ahead of it.
void DelayEngine::computeChunkDelays (int numSamples) noexcept
{
    // Works on a local copy of the phases, which must be stored back after the loop for the next
    // chunk to go on from there.
    auto phase = lfoPhase;
    for (int i = 0; i < numSamples; ++i)
    {
        for (size_t p = 0; p < phase.size(); ++p)
        {
            phase[p] += phaseIncrement[p];
            // One subtraction is enough as long as an increment stays below a full turn.
            if (phase[p] >= DelayMath::twoPi)
                phase[p] -= DelayMath::twoPi;
        }

        const float depth = modDepthSmoothed.getNextValue();
        // Flutter is 8 % of the depth, capped at 0.12 ms: depth 1 gives 0.08, and from 1.5 upwards
        // the cap holds.
        const float flutterDepth = std::min (0.08f * depth, 0.12f);
        const float modL = depth * std::sin (phase[0]) + flutterDepth * std::sin (phase[2]);
        const float modR = depth * std::sin (phase[1]) + flutterDepth * std::sin (phase[3]);

        // Taken once per sample and shared, so both lines have the same base time and differ only
        // by their modulation in ms.
        const float time = delayMsSmoothed.getNextValue();
        chunkDelayL[(size_t) i] = computeDelaySamples (time, modL);
        chunkDelayR[(size_t) i] = computeDelaySamples (time, modR);
    }
    lfoPhase = phase;
}

BlockPeaks DelayEngine::process (const EngineBlock& block, const EngineParameters& p) noexcept
{
    // A null right channel is allowed and means mono; a null left one or an empty block gives
    // default peaks and moves no state.
    if (! prepared || block.numSamples <= 0 || block.left == nullptr)
        return {};

    retargetSmoothers (p);
    setPhaseIncrements (p.modRate);

    const float sampleRate = (float) currentSampleRate;
    // Worked out once per block because the exponentials and powers are costly. Attack has a floor
    // of 0.1 ms and release one of 10 ms.
    const BlockConstants constants { std::clamp (p.saturation, 0.0f, 1.0f),
                                     DelayMath::DuckMapping (p.duckSens),
                                     1.0f - DelayMath::envelopeCoefficient (p.duckAttack, 0.1f, sampleRate),
                                     1.0f - DelayMath::envelopeCoefficient (p.duckRelease, 10.0f, sampleRate),
                                     p.duckSource > 0 };

    const bool stereo = block.right != nullptr;
    // Mode and channel count are chosen here once and become template arguments, so the sample
    // loop does not branch on them.
    switch (DelayMath::stereoModeFor (p.mode))
    {
        case StereoMode::pingPong:
            return stereo ? renderBlock<StereoMode::pingPong, true> (block, constants) : renderBlock<StereoMode::pingPong, false> (block, constants);
        case StereoMode::cross:
            return stereo ? renderBlock<StereoMode::cross, true> (block, constants) : renderBlock<StereoMode::cross, false> (block, constants);
        case StereoMode::midSide:
            return stereo ? renderBlock<StereoMode::midSide, true> (block, constants) : renderBlock<StereoMode::midSide, false> (block, constants);
        case StereoMode::stereo:
        default:
            return stereo ? renderBlock<StereoMode::stereo, true> (block, constants) : renderBlock<StereoMode::stereo, false> (block, constants);
    }
}

template <StereoMode mode, bool stereo>
BlockPeaks DelayEngine::renderBlock (const EngineBlock& block, const BlockConstants& constants) noexcept
{
    BlockPeaks peaks;
    for (int start = 0; start < block.numSamples; start += controlInterval)
    {
        const int chunk = std::min (controlInterval, block.numSamples - start);
        // The order matters: renderChunk uses the coefficients and the chunk delays that the two
        // calls before it set for the same samples.
        controlUpdate (chunk, constants.saturationTarget);
        computeChunkDelays (chunk);
        renderChunk<mode, stereo> (block, start, chunk, constants, peaks);
    }
    return peaks;
}

template <StereoMode mode, bool stereo>
void DelayEngine::renderChunk (const EngineBlock& block, int start, int numSamples, const BlockConstants& constants, BlockPeaks& peaks) noexcept
{
    float* const left = block.left + start;
    // In mono both pointers name the same channel, so the two lines still run, fed from one
    // signal.
    float* const right = stereo ? block.right + start : left;

    const float* detectorLeft = constants.externalDetector ? block.sidechainLeft : block.left;
    const float* detectorRight = constants.externalDetector ? block.sidechainRight : (stereo ? block.right : block.left);
    // A null left detector means silence, so the envelope falls. When the left one is set, the
    // right one must be too, because only the left is tested.
    if (detectorLeft != nullptr)
    {
        detectorLeft += start;
        detectorRight += start;
    }

    float envelope = duckEnvelope;

    for (int i = 0; i < numSamples; ++i)
    {
        const float xL = left[i];
        const float xR = right[i];

        const float b = bypassSmoothed.getNextValue();
        // b runs from 0 (active) to 1 (bypassed). In the upper half of the fade the lines are
        // neither read nor written, so their content stays until b comes back to 0.5 or less.
        const bool linesRun = b <= 0.5f;
        float wetL = 0.0f, wetR = 0.0f;
        if (linesRun)
        {
            // The filtered signal feeds both the output and the feedback, so each repeat is
            // filtered once more. The read comes before this sample's write.
            wetL = toneFilterL.lowPass (toneCoefficients, lowCutFilterL.highPass (lowCutCoefficients, delayLineL.read (chunkDelayL[(size_t) i])));
            wetR = toneFilterR.lowPass (toneCoefficients, lowCutFilterR.highPass (lowCutCoefficients, delayLineR.read (chunkDelayR[(size_t) i])));
        }

        const float fb = feedbackSmoothed.getNextValue();
        auto in = DelayMath::routeLineInputs<mode> (xL, xR, wetL, wetR, fb);
        if (satAmount > DelayMath::saturationOnThreshold)
        {
            in.left = DelayMath::saturate (in.left, satAmount, satDrive);
            in.right = DelayMath::saturate (in.right, satAmount, satDrive);
        }
        if (linesRun)
        {
            delayLineL.write (in.left);
            delayLineR.write (in.right);
        }

        peaks.input = std::max (peaks.input, maxAbs (xL, xR));

        // The detector is read before the output overwrites the input.
        const float detector = detectorLeft != nullptr ? maxAbs (detectorLeft[i], detectorRight[i]) : 0.0f;
        // Follows the detector with the attack step while it is above the envelope and the release
        // step otherwise.
        envelope += (detector - envelope) * (detector > envelope ? constants.attackStep : constants.releaseStep);
        // With duckSens 0, an envelope of 0.063 is about -24 dB, a fraction of 0.5; an amount of
        // 0.8 then gives depth 0.4 and duck gain 0.6.
        const float depth = duckAmountSmoothed.getNextValue() * constants.duckMapping.fraction (envelope);
        const float duckGain = 1.0f - depth;
        peaks.duck = std::max (peaks.duck, depth);

        const float makeup = makeupSmoothed.getNextValue();
        const float mix = mixSmoothed.getNextValue();
        const float gain = outputGainSmoothed.getNextValue();
        // Output gain applies to the mix but not to the bypassed share, so full bypass returns the
        // input at unity. With b 0.25 and gain 2, the mix is scaled by 1.5 and the input by 0.25.
        const float wetGain = (1.0f - b) * gain;

        const float outL = wetGain * DelayMath::mixLaw (xL, duckGain * wetL * makeup, mix) + b * xL;
        left[i] = outL;
        if constexpr (stereo)
        {
            const float outR = wetGain * DelayMath::mixLaw (xR, duckGain * wetR * makeup, mix) + b * xR;
            right[i] = outR;
            peaks.output = std::max (peaks.output, maxAbs (outL, outR));
        }
        else
        {
            peaks.output = std::max (peaks.output, std::abs (outL));
        }
    }

    duckEnvelope = envelope;
}
