#pragma once

#include "dsp/DelayEngine.h"
#include "parameters/EngineValues.h"

#include <vector>

// One parameter, by identifier, and the value the tree holds for it.
struct Setting
{
    const char* id;
    float value;
};

// A plain echo: no modulation, no colouring, no saturation, wet only.
inline std::vector<Setting> plainEcho (float timeMs, float feedback)
{
    return { { "sync", 0 }, { "timeMs", timeMs }, { "mode", 0 }, { "feedback", feedback }, { "tone", 18000 }, { "hpf", 20 }, { "modDepth", 0 }, { "saturation", 0 }, { "ducking", 0 }, { "mix", 100 }, { "outputDb", 0 } };
}

// Every feature on, ducking from a sidechain.
inline std::vector<Setting> everythingOn()
{
    return { { "mode", 2 }, { "feedback", 85 }, { "saturation", 0.8f }, { "modDepth", 6 }, { "modRate", 1.7f }, { "ducking", 0.9f }, { "duckSource", 1 }, { "duckSens", 12 }, { "mix", 55 }, { "outputDb", -4 }, { "tone", 4000 }, { "hpf", 250 } };
}

// The parameter values as the tree holds them, in host order; a fresh
// instance's values to start with.
struct RawParameters
{
    Param::RawInHostOrder values = Param::defaults;

    // Sets the parameter with that identifier; false for an unknown one.
    bool set (const char* id, float value)
    {
        const auto index = Param::indexOfId (id);
        if (index == Param::count)
            return false;
        values[index] = value;
        return true;
    }

    // One parameter's raw value (a row of the table: Param::timeMs).
    template <typename Parameter>
    float& of (const Parameter& parameter)
    {
        return values[Param::indexOfId (parameter.id)];
    }
    template <typename Parameter>
    float of (const Parameter& parameter) const
    {
        return values[Param::indexOfId (parameter.id)];
    }

    // The block values the engine is given for these raw values, read as the
    // plug-in reads them (switches from 0.5, choices truncated).
    EngineParameters forEngine (double bpm) const { return Param::forEngine (values, bpm); }
};
