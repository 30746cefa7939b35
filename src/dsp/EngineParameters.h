#pragma once

#include "dsp/Choices.h"

// The parameter values of one block, read once from the parameter tree. Each
// field but the target delay is one parameter's, as the parameter table says;
// a field it does not name fails the plug-in's build.
struct EngineParameters
{
    float targetMs = 0.0f; // from sync, division and time; already clamped to [1, 2000]
    bool bypass = false;
    float feedback = 0.0f, tone = 0.0f, lowCut = 0.0f;
    float modDepth = 0.0f, modRate = 0.0f, saturation = 0.0f;
    float ducking = 0.0f, mix = 0.0f, outputDb = 0.0f;
    StereoMode mode = StereoMode::stereo;
    DuckSource duckSource = DuckSource::internal;
    float duckAttack = 0.0f, duckRelease = 0.0f, duckSens = 0.0f;
    TimeChange timeChange = TimeChange::glide;
    bool freeze = false;

    // Field by field, so a new field takes part without a word here.
    bool operator== (const EngineParameters&) const = default;
};
