#pragma once

#include "parameters/EngineValues.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>
#include <tuple>
#include <utility>

// A parameter's value as the engine and the editor read it: the tree's raw
// atomic value, taken once and read without a lock, as the parameter's kind
// reads it (Param::read).
template <const auto& parameter>
class RawValue
{
public:
    explicit RawValue (const juce::AudioProcessorValueTreeState& tree)
        : raw (*tree.getRawParameterValue (parameter.id)) {}

    float getRaw() const noexcept { return raw.load (std::memory_order_relaxed); }
    auto get() const noexcept { return Param::read<parameter> (getRaw()); }

private:
    const std::atomic<float>& raw;
};

template <size_t... index>
auto rawValuesOf (const juce::AudioProcessorValueTreeState& tree, std::index_sequence<index...>)
{
    return std::tuple<RawValue<std::get<index> (Param::hostOrder)>...> { RawValue<std::get<index> (Param::hostOrder)> (tree)... };
}

// The raw value of every parameter of the table, in host order.
inline auto allRawValues (const juce::AudioProcessorValueTreeState& tree)
{
    return rawValuesOf (tree, std::make_index_sequence<Param::count>());
}

using AllRawValues = decltype (allRawValues (std::declval<const juce::AudioProcessorValueTreeState&>()));
