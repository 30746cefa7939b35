#pragma once

#include "dsp/DelayMath.h"
#include "parameters/Parameters.h"

#include <array>
#include <tuple>
#include <type_traits>
#include <utility>

// From the parameters' raw values, as the host's tree holds them, to the
// engine's values of a block. Plain values, so that the engine's tests read
// their settings exactly as the plug-in does.
namespace Param
{
// Every parameter's raw value, in host order.
using RawInHostOrder = std::array<float, count>;

// A raw value as its parameter's kind reads it: a bool for a switch (on from
// 0.5), the choice of the truncated index, or the number.
template <const auto& parameter>
constexpr auto read (float raw) noexcept
{
    using Kind = std::decay_t<decltype (parameter)>;
    if constexpr (std::is_same_v<Kind, Switch>)
        return raw >= 0.5f;
    else if constexpr (std::is_same_v<Kind, Number>)
        return raw;
    else
        return choiceAt<decltype (parameter.defaultValue)> ((int) raw);
}

// The raw values of a fresh instance.
inline constexpr RawInHostOrder defaults = std::apply ([] (const auto&... parameter)
                                                       { return RawInHostOrder { stored (parameter.defaultValue)... }; },
                                                       hostOrder);

template <const auto& parameter>
constexpr auto readIn (const RawInHostOrder& raw) noexcept
{
    constexpr auto index = indexOfId (parameter.id);
    return read<parameter> (raw[index]);
}

// Target delay in ms from sync, division, free time and the tempo, before
// smoothing and modulation; always within [1, 2000].
inline float targetDelayMs (const RawInHostOrder& raw, double bpm) noexcept
{
    return DelayMath::targetDelayMs (readIn<sync> (raw), readIn<division> (raw), readIn<timeMs> (raw), bpm);
}

template <const auto& parameter>
void giveToEngine (EngineParameters& engine, float raw) noexcept
{
    if constexpr (parameter.engineField.member != nullptr)
        engine.*parameter.engineField.member = read<parameter> (raw);
}

template <size_t... index>
void giveToEngine (EngineParameters& engine, const RawInHostOrder& raw, std::index_sequence<index...>) noexcept
{
    (giveToEngine<std::get<index> (hostOrder)> (engine, raw[index]), ...);
}

// The engine's values of a block: each value goes to the field its row
// names; sync, division and time make the target delay together.
inline EngineParameters forEngine (const RawInHostOrder& raw, double bpm) noexcept
{
    EngineParameters engine;
    engine.targetMs = targetDelayMs (raw, bpm);
    giveToEngine (engine, raw, std::make_index_sequence<count>());
    return engine;
}
} // namespace Param
