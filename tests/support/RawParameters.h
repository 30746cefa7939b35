#pragma once

#include "dsp/DelayEngine.h"
#include "dsp/DelayMath.h"

#include <cstring>
#include <utility>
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

// The parameter values as the tree holds them, by name; a fresh instance's
// values to start with.
struct RawParameters
{
    float bypass = 0, sync = 1, division = 4, timeMs = 375, mode = 1, feedback = 35, tone = 6000, lowCut = 120;
    float modDepth = 2.5f, modRate = 0.13f, saturation = 0.25f, ducking = 0, mix = 21, outputDb = 0;
    float duckSource = 0, duckAttack = 5, duckRelease = 120, duckSens = 0, timeChange = 0;

    // Sets the parameter with that identifier; false for an unknown one.
    bool set (const char* id, float value)
    {
        const std::pair<const char*, float*> fields[] = {
            { "bypass", &bypass }, { "sync", &sync }, { "division", &division }, { "timeMs", &timeMs }, { "mode", &mode }, { "feedback", &feedback }, { "tone", &tone }, { "hpf", &lowCut }, { "modDepth", &modDepth }, { "modRate", &modRate }, { "saturation", &saturation }, { "ducking", &ducking }, { "mix", &mix }, { "outputDb", &outputDb }, { "duckSource", &duckSource }, { "duckAttack", &duckAttack }, { "duckRelease", &duckRelease }, { "duckSens", &duckSens }, { "timeChange", &timeChange }
        };
        for (const auto& [name, field] : fields)
            if (std::strcmp (name, id) == 0)
            {
                *field = value;
                return true;
            }
        return false;
    }

    // The block values the engine is given for these raw values, read as the
    // plug-in reads them (switches from 0.5, choices truncated).
    EngineParameters forEngine (double bpm) const
    {
        EngineParameters p;
        p.targetMs = DelayMath::targetDelayMs (sync >= 0.5f, choiceAt<Division> ((int) division), timeMs, bpm);
        p.bypass = bypass >= 0.5f;
        p.mode = choiceAt<StereoMode> ((int) mode);
        p.feedback = feedback;
        p.tone = tone;
        p.lowCut = lowCut;
        p.modDepth = modDepth;
        p.modRate = modRate;
        p.saturation = saturation;
        p.ducking = ducking;
        p.mix = mix;
        p.outputDb = outputDb;
        p.duckSource = choiceAt<DuckSource> ((int) duckSource);
        p.duckAttack = duckAttack;
        p.duckRelease = duckRelease;
        p.duckSens = duckSens;
        p.timeChange = choiceAt<TimeChange> ((int) timeChange);
        return p;
    }
};
