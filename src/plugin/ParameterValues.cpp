#include "plugin/ParameterValues.h"

ParameterValues::ParameterValues (const juce::AudioProcessorValueTreeState& tree)
    : bypass (tree),
      sync (tree),
      division (tree),
      timeMs (tree),
      mode (tree),
      feedback (tree),
      tone (tree),
      lowCut (tree),
      modDepth (tree),
      modRate (tree),
      saturation (tree),
      ducking (tree),
      mix (tree),
      outputDb (tree),
      duckSource (tree),
      duckAttack (tree),
      duckRelease (tree),
      duckSens (tree)
{
}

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
