#pragma once

#include "parameters/ParameterChange.h"

#include <vector>

// What a preset sets one parameter to.
using PresetValue = ParameterChange;

// The parameters a preset carries, in host order: all but bypass, which no
// preset ever changes.
inline constexpr auto presetParameterIds = []
{
    std::array<const char*, Param::count - 1> result {};
    size_t next = 0;
    for (const auto* id : Param::ids)
        if (! Param::sameId (id, Param::bypass.id))
            result[next++] = id;
    return result;
}();

// One factory preset: a name and the value of every parameter it carries, in
// host order.
struct FactoryPreset
{
    const char* name;
    PresetValue values[presetParameterIds.size()];
};

// The row a new instance starts with, "Init (Dotted 1/8)": the parameter
// defaults.
inline constexpr int initialPresetIndex = 0;

// The factory table in program order; the row index is the host program index.
std::vector<FactoryPreset> makeFactoryPresets();
