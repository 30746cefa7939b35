#pragma once

#include <vector>

// One factory preset: a name and every parameter value except bypass, which
// no preset ever changes.
struct FactoryPreset
{
    const char* name;
    bool sync;
    int division;
    float timeMs;
    int mode;
    float feedback;
    float tone;
    float hpf;
    float modDepth;
    float modRate;
    float saturation;
    float ducking;
    float mix;
    float outputDb;
    int duckSource;
    float duckAttack;
    float duckRelease;
    float duckSens;
};

// The factory table in program order; the row index is the host program index.
std::vector<FactoryPreset> makeFactoryPresets();
