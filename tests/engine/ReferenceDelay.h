#pragma once

#include "RawParameters.h"
#include "dsp/DelayEngine.h"

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_dsp/juce_dsp.h>

#include <array>
#include <vector>

// The delay written the plain way, with JUCE's own delay line, filter and
// smoothers and the standard library's sin, tanh, log10 and fma, step by
// step in the order the engine must follow. The engine's output is checked
// against it.
class ReferenceDelay
{
public:
    void prepare (double sampleRate, int maximumBlockSize, const RawParameters& parameters, double bpm);

    // main: one or two channels in place; sidechain: null or one or two channels.
    void process (juce::AudioBuffer<float>& main, const juce::AudioBuffer<float>* sidechain, const RawParameters& parameters, double bpm);

private:
    using Linear = juce::SmoothedValue<float, juce::ValueSmoothingTypes::Linear>;
    using Multiplicative = juce::SmoothedValue<float, juce::ValueSmoothingTypes::Multiplicative>;
    using Line = juce::dsp::DelayLine<float, juce::dsp::DelayLineInterpolationTypes::Lagrange3rd>;
    using Filter = juce::dsp::StateVariableTPTFilter<float>;

    float targetMs (const RawParameters& p, double bpm) const;
    float delaySamples (float t, float m) const;
    float lowCutCutoff (float lowCut) const;
    float toneCutoff (float tone) const;
    static float gainFor (float db);
    static float saturate (float x, float a, float d);
    static float makeup (float a, float d);
    void controlUpdate (int k, float saturationTarget);
    // The makeup of the line input written that many samples ago.
    float makeupWrittenBefore (int samples) const;

    double rate = 44100.0;
    Line lineL, lineR;
    Filter lowCutL, lowCutR, toneL, toneR;
    Linear mixS, gainS, feedbackS, depthS, duckS, delayS, bypassS, makeupS;
    Multiplicative toneS { 1.0f }, lowCutS { 1.0f };
    std::array<float, 4> phase {};
    std::vector<float> makeups;
    int makeupWrite = 0, controlPhase = 0;
    float envelope = 0, amount = 0, drive = 1, makeupTarget = 1, amountCoeff = 0.2f;
};
