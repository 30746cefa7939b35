/*
 * Fills the engine's values for a block: the target delay is worked out from sync, division, free
 * time and tempo, the rest are copied field by field.
 */
#include "plugin/ParameterValues.h"

#include "dsp/DelayMath.h"

namespace
{
template <const auto& parameter>
void giveTo (EngineParameters& engine, const RawValue<parameter>& value) noexcept
{
    // Decided at compile time: sync, division and timeMs have a null member, so no field is
    // written for them.
    if constexpr (parameter.engineField.member != nullptr)
        engine.*parameter.engineField.member = value.get();
}
} // namespace

float ParameterValues::targetDelayMs (double bpm) const noexcept
{
    return DelayMath::targetDelayMs (get<Param::sync>(), get<Param::division>(), get<Param::timeMs>(), bpm);
}

EngineParameters ParameterValues::forEngine (double bpm) const noexcept
{
    EngineParameters p;
    p.targetMs = targetDelayMs (bpm);
    std::apply ([&] (const auto&... value)
                { (giveTo (p, value), ...); },
                raw);
    return p;
}
