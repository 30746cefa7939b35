/*
 * Computes a delay effect sample by sample: two modulated lines with low cut and tone filters,
 * feedback routed by mode, saturation, ducking, mix and bypass. prepare must come first, since it
 * sizes the lines and the makeup ring and puts the smoothers at their values without a ramp.
 * process then sets new targets once per block and works in place on the main buffer, calling
 * controlUpdate every 16 samples for the slower values. Phases, envelope, ring and control count
 * carry over from block to block.
 */
#include "ReferenceDelay.h"

#include <cmath>
#include <cstring>
#include <utility>

namespace
{
// Division lengths in quarter notes, indexed by the division parameter: index 4 at 120 bpm gives
// 500 * 0.75 = 375 ms.
constexpr double quarters[8] = { 2.0, 1.0, 1.5, 0.5, 0.75, 1.0 / 3.0, 0.25, 0.375 };

// Leaves a running ramp alone while the target stays the same; a new target starts a ramp from the
// current value.
template <typename Smoother>
void setTarget (Smoother& s, float target)
{
    if (! juce::approximatelyEqual (target, s.getTargetValue()))
        s.setTargetValue (target);
}

template <typename Smoother>
void resetTo (Smoother& s, double rate, double seconds, float value)
{
    s.reset (rate, seconds);
    s.setCurrentAndTargetValue (value);
}
} // namespace

// A tempo below 1 counts as 1, which avoids a division by zero: 0 bpm at index 4 gives 45000 ms,
// then the limit of 2000.
float ReferenceDelay::targetMs (const RawParameters& p, double bpm) const
{
    float ms = p.of (Param::timeMs);
    if (p.of (Param::sync) >= 0.5f)
        ms = (float) ((60000.0 / std::max (bpm, 1.0)) * quarters[juce::jlimit (0, 7, (int) p.of (Param::division))]);
    return ms < 1.0f ? 1.0f : std::min (2000.0f, ms);
}

// The limits apply after the modulation is added, so a swing is cut off at 1 and 2000 ms: t = 1
// and m = -8 give 1 ms, 48 samples at 48 kHz. The longest result, two seconds, is what prepare
// sizes the lines and the ring for.
float ReferenceDelay::delaySamples (float t, float m) const
{
    const float a = t + m;
    const float seconds = a < 1.0f ? 0.001f : std::min (a, 2000.0f) * 0.001f;
    return std::max ((float) rate * seconds, 2.0f);
}

// The upper limit keeps the cutoff below half the sample rate, as the filter requires; at 8 kHz it
// is 3600 Hz.
float ReferenceDelay::lowCutCutoff (float lowCut) const { return lowCut < 20.0f ? 20.0f : std::min ((float) (0.45 * rate), lowCut); }
float ReferenceDelay::toneCutoff (float tone) const { return tone < 200.0f ? 200.0f : std::min ((float) (0.45 * rate), tone); }
// At -100 dB and below the gain is exactly zero instead of a tiny remainder.
float ReferenceDelay::gainFor (float db) { return db > -100.0f ? std::pow (10.0f, 0.05f * db) : 0.0f; }

// Blends x with tanh (d * x) / d by the share a. Quiet samples pass almost unchanged; with a = 1
// and d = 7 an x of 0.5 comes out near 0.143. d must not be zero.
float ReferenceDelay::saturate (float x, float a, float d) { return std::fma (a, std::tanh (d * x) / d - x, x); }

// The inverse of the curve's gain at a level of 0.35, held between 1 and 3. For a = 1 and d = 7
// the curve passes about 0.40 of that level, so the makeup is about 2.49.
float ReferenceDelay::makeup (float a, float d)
{
    // The same threshold at which process leaves out the saturation, so an unsaturated signal gets
    // no makeup.
    if (a <= 0.0001f)
        return 1.0f;
    float m = (a * (std::tanh (0.35f * d) / d - 0.35f) + 0.35f) / 0.35f;
    m = std::max (m, 0.05f);
    const float g = 1.0f / m;
    return g < 1.0f ? 1.0f : std::min (g, 3.0f);
}

void ReferenceDelay::prepare (double sampleRate, int maximumBlockSize, const RawParameters& p, double bpm)
{
    rate = sampleRate;
    const juce::dsp::ProcessSpec processSpec { sampleRate, (juce::uint32) std::max (maximumBlockSize, 1), 1 };
    for (auto* line : { &lineL, &lineR })
    {
        line->setMaximumDelayInSamples ((int) std::ceil (2.0 * sampleRate) + 16);
        line->prepare (processSpec);
        line->reset();
    }
    for (auto* f : { &lowCutL, &lowCutR, &toneL, &toneR })
        f->prepare (processSpec);
    for (auto* f : { &lowCutL, &lowCutR })
    {
        f->setType (juce::dsp::StateVariableTPTFilterType::highpass);
        f->setCutoffFrequency (lowCutCutoff (p.of (Param::lowCut)));
        f->reset();
    }
    for (auto* f : { &toneL, &toneR })
    {
        f->setType (juce::dsp::StateVariableTPTFilterType::lowpass);
        f->setCutoffFrequency (toneCutoff (p.of (Param::tone)));
        f->reset();
    }

    resetTo (mixS, rate, 0.02, p.of (Param::mix) * 0.01f);
    resetTo (gainS, rate, 0.02, gainFor (p.of (Param::outputDb)));
    resetTo (feedbackS, rate, 0.02, p.of (Param::feedback) * 0.01f);
    resetTo (depthS, rate, 0.02, p.of (Param::modDepth));
    resetTo (duckS, rate, 0.02, p.of (Param::ducking));
    // The read point travels through this ramp, so a change of time glides and bends the pitch for
    // 80 ms.
    resetTo (delayS, rate, 0.08, targetMs (p, bpm));
    resetTo (bypassS, rate, 0.01, p.of (Param::bypass) >= 0.5f ? 1.0f : 0.0f);
    resetTo (toneS, rate, 0.03, toneCutoff (p.of (Param::tone)));
    resetTo (lowCutS, rate, 0.03, lowCutCutoff (p.of (Param::lowCut)));

    amount = p.of (Param::saturation);
    drive = 1.0f + 6.0f * amount;
    makeupTarget = makeup (amount, drive);
    resetTo (makeupS, rate, 0.01, makeupTarget);
    // Slightly longer than the longest delay, so a read cannot run past the ring. Filled with the
    // current makeup, as slots may be read before they are written.
    makeups.assign ((size_t) std::ceil (2.0 * sampleRate) + 20, makeupTarget);
    makeupWrite = 0;
    controlPhase = 0;
    // At 48 kHz this is about 0.0042. controlUpdate applies it once per 16 samples, so amount
    // covers 63 % of a step in 240 updates, or 80 ms.
    amountCoeff = 1.0f - std::exp (-1.0f / ((float) rate * 0.005f));

    envelope = 0.0f;
    // Main oscillators left and right, the right a quarter turn ahead, then the two flutter
    // oscillators.
    phase = { 0.0f, 1.5707964f, 0.0f, 1.1f };
}

// makeupWrite is the next slot to fill, so 1 means the newest entry. Adding size keeps the index
// positive: slot 5 less 48 in a ring of 96020 gives 95977. samples must not exceed the size.
float ReferenceDelay::makeupWrittenBefore (int samples) const
{
    const int size = (int) makeups.size();
    return makeups[(size_t) ((makeupWrite - samples + size) % size)];
}

// Moves the cutoff ramps on by k samples, which must match the interval between calls or the ramps
// change length. drive and makeup are derived from the new amount, so the three stay in step.
void ReferenceDelay::controlUpdate (int k, float saturationTarget)
{
    const float low = lowCutS.skip (k);
    const float tone = toneS.skip (k);
    lowCutL.setCutoffFrequency (low);
    lowCutR.setCutoffFrequency (low);
    toneL.setCutoffFrequency (tone);
    toneR.setCutoffFrequency (tone);
    amount = amount + (saturationTarget - amount) * amountCoeff;
    drive = 1.0f + 6.0f * amount;
    makeupTarget = makeup (amount, drive);
    setTarget (makeupS, makeupTarget);
}

void ReferenceDelay::process (juce::AudioBuffer<float>& main, const juce::AudioBuffer<float>* sidechain, const RawParameters& p, double bpm)
{
    juce::ScopedNoDenormals noDenormals;
    const int n = main.getNumSamples();
    const bool stereo = main.getNumChannels() > 1;
    const float* scL = nullptr;
    const float* scR = nullptr;
    // A mono sidechain serves both sides; without one the pointers stay null and the ducking sees
    // silence.
    if (sidechain != nullptr && sidechain->getNumChannels() > 0)
    {
        scL = sidechain->getReadPointer (0);
        scR = sidechain->getReadPointer (sidechain->getNumChannels() > 1 ? 1 : 0);
    }

    setTarget (delayS, targetMs (p, bpm));
    setTarget (bypassS, p.of (Param::bypass) >= 0.5f ? 1.0f : 0.0f);
    setTarget (mixS, p.of (Param::mix) * 0.01f);
    setTarget (gainS, gainFor (p.of (Param::outputDb)));
    setTarget (feedbackS, p.of (Param::feedback) * 0.01f);
    setTarget (toneS, toneCutoff (p.of (Param::tone)));
    setTarget (lowCutS, lowCutCutoff (p.of (Param::lowCut)));
    setTarget (depthS, p.of (Param::modDepth));
    setTarget (duckS, p.of (Param::ducking));

    const float saturationTarget = juce::jlimit (0.0f, 1.0f, p.of (Param::saturation));
    const int source = (int) p.of (Param::duckSource);
    // One-pole coefficients: 10 ms at 48 kHz is 480 samples, giving exp (-1 / 480) = 0.9979. The
    // lower limits keep the divisor above zero.
    const float aC = std::exp (-1.0f / (std::max (p.of (Param::duckAttack), 0.1f) * 0.001f * (float) rate));
    const float rC = std::exp (-1.0f / (std::max (p.of (Param::duckRelease), 10.0f) * 0.001f * (float) rate));
    const int mode = (int) p.of (Param::mode);
    const float w = 6.2831855f / (float) rate;
    // Radians per sample. The flutter runs at fixed rates of 5.3 and 6.7 Hz, whatever modRate is.
    const float inc[4] = { w * p.of (Param::modRate), w * p.of (Param::modRate) * 0.85f, w * 5.3f, w * 6.7f };

    float* left = main.getWritePointer (0);
    float* right = stereo ? main.getWritePointer (1) : nullptr;

    for (int j = 0; j < n; ++j)
    {
        // Control updates every 16 samples of the running count.
        if (controlPhase == 0)
            controlUpdate (16, saturationTarget);
        // The count survives the end of a block, so the block size does not move the updates.
        controlPhase = (controlPhase + 1) % 16;

        // Both inputs are read before the output overwrites them. In mono the left sample feeds
        // both lines.
        const float xL = left[j];
        const float xR = stereo ? right[j] : xL;

        for (int i = 0; i < 4; ++i)
        {
            phase[(size_t) i] += inc[i];
            if (phase[(size_t) i] >= 6.2831855f)
                phase[(size_t) i] -= 6.2831855f;
        }
        const float D = depthS.getNextValue();
        // Flutter is 8 % of the depth up to 0.12 ms, reached at a depth of 1.5 ms.
        const float F = std::min (0.08f * D, 0.12f);
        const float modL = D * std::sin (phase[0]) + F * std::sin (phase[2]);
        const float modR = D * std::sin (phase[1]) + F * std::sin (phase[3]);
        const float t = delayS.getNextValue();
        const float delayL = delaySamples (t, modL), delayR = delaySamples (t, modR);
        lineL.setDelay (delayL);
        lineR.setDelay (delayR);

        const float b = bypassS.getNextValue();
        float wetL = 0.0f, wetR = 0.0f;
        // At full bypass the lines and filters stand still and keep their contents. Pop and push
        // hang on the same condition, because skipping one alone would shift the delay.
        if (b < 1.0f)
        {
            wetL = toneL.processSample (0, lowCutL.processSample (0, lineL.popSample (0)));
            wetR = toneR.processSample (0, lowCutR.processSample (0, lineR.popSample (0)));
        }

        // The wet signal is fed back without its makeup, which would otherwise multiply with each
        // pass round the loop.
        const float fb = feedbackS.getNextValue();
        float inL, inR;
        if (mode == 1)
        {
            inL = 0.5f * (xL + xR) + fb * wetR;
            inR = fb * wetL;
        }
        else if (mode == 2)
        {
            inL = xL + fb * wetR;
            inR = xR + fb * wetL;
        }
        else if (mode == 3)
        {
            // M + S comes to xL + fb * wetL and M - S to the same for the right, so this matches
            // the stereo branch but for rounding.
            const float M = 0.5f * (xL + xR) + fb * (0.5f * (wetL + wetR));
            const float S = 0.5f * (xL - xR) + fb * (0.5f * (wetL - wetR));
            inL = M + S;
            inR = M - S;
        }
        else
        {
            inL = xL + fb * wetL;
            inR = xR + fb * wetR;
        }

        if (amount > 0.0001f)
        {
            inL = saturate (inL, amount, drive);
            inR = saturate (inR, amount, drive);
        }

        // Each repeat comes back with the makeup it was written with: that
        // of the sample nearest the read point.
        const float m = makeupS.getNextValue();
        float mL = m, mR = m;
        if (b < 1.0f)
        {
            lineL.pushSample (0, inL);
            lineR.pushSample (0, inR);
            // Read before the new entry is stored and makeupWrite moves on; afterwards the same
            // count would point one sample too late.
            mL = makeupWrittenBefore ((int) delayL);
            mR = makeupWrittenBefore ((int) delayR);
            makeups[(size_t) makeupWrite] = m;
            makeupWrite = (makeupWrite + 1) % (int) makeups.size();
        }

        float e = 0.0f;
        if (source <= 0)
            e = std::max (std::abs (xL), std::abs (xR));
        else if (scL != nullptr)
            e = std::max (std::abs (scL[j]), std::abs (scR[j]));
        if (e > envelope)
            envelope += (e - envelope) * (1.0f - aC);
        else
            envelope += (e - envelope) * (1.0f - rC);
        // The floor of -60 dB also spares log10 a zero.
        const float L = envelope > 0.0f ? std::max (20.0f * std::log10 (envelope), -60.0f) : -60.0f;
        // With duckSens at 0, ducking begins at -48 dB and is full at 0 dB: an envelope of 0.1 is
        // -20 dB, which gives 28 / 48 = 0.58.
        const float tt = juce::jlimit (0.0f, 1.0f, (L + p.of (Param::duckSens) + 48.0f) / 48.0f);
        const float d = duckS.getNextValue() * tt;
        const float g = 1.0f - d;

        const float wL = g * wetL * mL;
        const float wR = g * wetR * mR;
        const float mix = mixS.getNextValue();
        const float G = gainS.getNextValue();

        // Up to half mix the dry stays full while the wet rises, above it the wet stays full while
        // the dry falls; both forms give xL + wL at 0.5.
        const float oL = mix <= 0.5f ? xL + 2.0f * mix * wL : 2.0f * (1.0f - mix) * xL + wL;
        // Bypass fades to the untouched input, past the output gain as well.
        left[j] = (1.0f - b) * G * oL + b * xL;
        if (stereo)
        {
            const float oR = mix <= 0.5f ? xR + 2.0f * mix * wR : 2.0f * (1.0f - mix) * xR + wR;
            right[j] = (1.0f - b) * G * oR + b * xR;
        }
    }
}
