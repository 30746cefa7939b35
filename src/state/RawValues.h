#pragma once

#include "state/Parameters.h"

#include <atomic>
#include <tuple>
#include <type_traits>
#include <utility>

// A parameter's value as the engine and the editor read it: the tree's raw
// atomic value, taken once and read without a lock, as the parameter's kind: a
// bool for a switch (on from 0.5), the choice of the truncated index, or the number.
template <const auto& parameter>
class RawValue
{
public:
    explicit RawValue (const juce::AudioProcessorValueTreeState& tree)
        : raw (*tree.getRawParameterValue (parameter.id)) {}

    auto get() const noexcept
    {
        using Kind = std::decay_t<decltype (parameter)>;
        const float value = raw.load (std::memory_order_relaxed);
        if constexpr (std::is_same_v<Kind, Param::Switch>)
            return value >= 0.5f;
        else if constexpr (std::is_same_v<Kind, Param::Number>)
            return value;
        else
            return choiceAt<decltype (parameter.defaultValue)> ((int) value);
    }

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
