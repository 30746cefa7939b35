#pragma once

#include "state/Parameters.h"

#include <atomic>
#include <type_traits>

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
