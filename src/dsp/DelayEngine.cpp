/*
 * Forwards preparation and rendering to the EngineCore it owns, settling at preparation which
 * instruction set that core renders with.
 */
#include "dsp/DelayEngine.h"

#include "dsp/EngineCore.h"

DelayEngine::DelayEngine() : core (std::make_unique<EngineCore>()) {}
// Defined here, where EngineCore is complete: unique_ptr cannot delete the type the header only
// declares.
DelayEngine::~DelayEngine() = default;

void DelayEngine::prepare (double sampleRate, const EngineParameters& parameters, EngineInstructions instructions, EngineResting resting)
{
    // The core stores the set it is given without checking it, so one that cannot run here becomes
    // baseline first.
    core->prepare (sampleRate, parameters, canRenderWith (instructions) ? instructions : EngineInstructions::baseline, resting);
}

bool DelayEngine::canRenderWith (EngineInstructions instructions) noexcept
{
    return InstructionSets::canRun (instructions);
}

EngineInstructions DelayEngine::fastestInstructions() noexcept
{
    return canRenderWith (EngineInstructions::avx2) ? EngineInstructions::avx2 : EngineInstructions::baseline;
}

BlockPeaks DelayEngine::process (const EngineBlock& block, const EngineParameters& parameters) noexcept { return core->process (block, parameters); }
