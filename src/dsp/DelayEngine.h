#pragma once

#include "dsp/Choices.h"
#include "dsp/EngineInstructions.h"
#include "dsp/EngineParameters.h"

#include <memory>

// The audio of one block: the main channels, processed in place, and the
// ducking sidechain, if there is one.
struct EngineBlock
{
    float* left = nullptr;
    float* right = nullptr; // null: mono processing of left alone
    const float* sidechainLeft = nullptr;
    const float* sidechainRight = nullptr; // null: no sidechain
    int numSamples = 0;
};

// The largest input, output and ducking depth of one block.
struct BlockPeaks
{
    float input = 0.0f, output = 0.0f, duck = 0.0f;
};

class EngineCore;

// Two modulated delay lines whose repeats pass a low cut and a tone filter,
// with saturated line inputs, four stereo routings, ducking of the wet
// signal, a dry/wet mix, output gain, a bypass crossfade that stands the
// lines still, and a hold that keeps what they circulate (FREEZE).
class DelayEngine
{
public:
    DelayEngine();
    ~DelayEngine();

    // Allocates the lines and sets every smoother to its present target.
    // A rate that is not positive leaves the engine unprepared.
    void prepare (double sampleRate, const EngineParameters& parameters, EngineInstructions instructions = fastestInstructions(), EngineResting resting = EngineResting::allowed);

    // Whether this build on this processor can render with them, and the
    // fastest that can.
    static bool canRenderWith (EngineInstructions instructions) noexcept;
    static EngineInstructions fastestInstructions() noexcept;

    // Renders one block in place. Until prepare() the audio passes untouched.
    BlockPeaks process (const EngineBlock& block, const EngineParameters& parameters) noexcept;

    static constexpr int controlInterval = 16;

private:
    // The working parts (dsp/EngineCore.h), apart so that a change to them
    // recompiles the engine alone.
    std::unique_ptr<EngineCore> core;
};
