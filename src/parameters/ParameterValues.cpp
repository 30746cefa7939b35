/*
 * Takes all raw values into one array before computing, so the target delay and the engine's
 * fields of one call come from the same reading.
 */
#include "parameters/ParameterValues.h"

Param::RawInHostOrder ParameterValues::now() const noexcept
{
    return std::apply ([] (const auto&... value)
                       { return Param::RawInHostOrder { value.getRaw()... }; },
                       raw);
}

float ParameterValues::targetDelayMs (double bpm) const noexcept
{
    return Param::targetDelayMs (now(), bpm);
}

EngineParameters ParameterValues::forEngine (double bpm) const noexcept
{
    return Param::forEngine (now(), bpm);
}
