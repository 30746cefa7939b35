#pragma once

#include "parameters/RawValues.h"

// Typed references to the raw value of every parameter of the table, taken
// once from the tree; the engine's values of a block are read through them.
class ParameterValues
{
public:
    explicit ParameterValues (const juce::AudioProcessorValueTreeState& tree) : raw (allRawValues (tree)) {}

    // Target delay in ms from sync, division, free time and the tempo, before
    // smoothing and modulation; always within [1, 2000].
    float targetDelayMs (double bpm) const noexcept;

    EngineParameters forEngine (double bpm) const noexcept;

    // One parameter's value, as its kind reads it.
    template <const auto& parameter>
    auto get() const noexcept
    {
        return std::get<RawValue<parameter>> (raw).get();
    }

private:
    // Every raw value, each read once.
    Param::RawInHostOrder now() const noexcept;

    const AllRawValues raw;
};
