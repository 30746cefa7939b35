#pragma once

#include "dsp/DelayEngine.h"
#include "state/RawValues.h"

// Typed references to the raw value of every parameter, taken once from the
// tree; the engine's values of a block are read through them.
class ParameterValues
{
    const juce::AudioProcessorValueTreeState& tree; // first: every reference below is taken from it

public:
    explicit ParameterValues (const juce::AudioProcessorValueTreeState& parameterTree) : tree (parameterTree) {}

    // Target delay in ms from sync, division, free time and the tempo, before
    // smoothing and modulation; always within [1, 2000].
    float targetDelayMs (double bpm) const noexcept;

    EngineParameters forEngine (double bpm) const noexcept;

    const RawValue<Param::bypass> bypass { tree };
    const RawValue<Param::sync> sync { tree };
    const RawValue<Param::division> division { tree };
    const RawValue<Param::timeMs> timeMs { tree };
    const RawValue<Param::mode> mode { tree };
    const RawValue<Param::feedback> feedback { tree };
    const RawValue<Param::tone> tone { tree };
    const RawValue<Param::lowCut> lowCut { tree };
    const RawValue<Param::modDepth> modDepth { tree };
    const RawValue<Param::modRate> modRate { tree };
    const RawValue<Param::saturation> saturation { tree };
    const RawValue<Param::ducking> ducking { tree };
    const RawValue<Param::mix> mix { tree };
    const RawValue<Param::outputDb> outputDb { tree };
    const RawValue<Param::duckSource> duckSource { tree };
    const RawValue<Param::duckAttack> duckAttack { tree };
    const RawValue<Param::duckRelease> duckRelease { tree };
    const RawValue<Param::duckSens> duckSens { tree };
};
