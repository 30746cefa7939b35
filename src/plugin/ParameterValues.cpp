#include "plugin/ParameterValues.h"

#include "dsp/DelayMath.h"

float ParameterValues::targetDelayMs (double bpm) const noexcept
{
    return DelayMath::targetDelayMs (sync.get(), division.get(), timeMs.get(), bpm);
}

EngineParameters ParameterValues::forEngine (double bpm) const noexcept
{
    EngineParameters p;
    p.targetMs = targetDelayMs (bpm);
    p.bypass = bypass.get();
    p.mode = mode.get();
    p.feedback = feedback.get();
    p.tone = tone.get();
    p.lowCut = lowCut.get();
    p.modDepth = modDepth.get();
    p.modRate = modRate.get();
    p.saturation = saturation.get();
    p.ducking = ducking.get();
    p.mix = mix.get();
    p.outputDb = outputDb.get();
    p.duckSource = duckSource.get();
    p.duckAttack = duckAttack.get();
    p.duckRelease = duckRelease.get();
    p.duckSens = duckSens.get();
    return p;
}
