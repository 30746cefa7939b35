#pragma once

#include "dsp/DelayEngine.h"
#include "state/RawValues.h"

// Typed references to the raw value of every parameter, taken once from the
// tree; the engine's values of a block are read through them.
struct ParameterValues
{
    explicit ParameterValues (const juce::AudioProcessorValueTreeState& tree);

    // Target delay in ms from sync, division, free time and the tempo, before
    // smoothing and modulation; always within [1, 2000].
    float targetDelayMs (double bpm) const noexcept;

    EngineParameters forEngine (double bpm) const noexcept;

    const RawValue<Param::bypass> bypass;
    const RawValue<Param::sync> sync;
    const RawValue<Param::division> division;
    const RawValue<Param::timeMs> timeMs;
    const RawValue<Param::mode> mode;
    const RawValue<Param::feedback> feedback;
    const RawValue<Param::tone> tone;
    const RawValue<Param::lowCut> lowCut;
    const RawValue<Param::modDepth> modDepth;
    const RawValue<Param::modRate> modRate;
    const RawValue<Param::saturation> saturation;
    const RawValue<Param::ducking> ducking;
    const RawValue<Param::mix> mix;
    const RawValue<Param::outputDb> outputDb;
    const RawValue<Param::duckSource> duckSource;
    const RawValue<Param::duckAttack> duckAttack;
    const RawValue<Param::duckRelease> duckRelease;
    const RawValue<Param::duckSens> duckSens;
};
