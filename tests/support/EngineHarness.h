#pragma once

#include "RawParameters.h"
#include "Signals.h"
#include "dsp/DelayEngine.h"

#include <gtest/gtest.h>
#include <juce_audio_basics/juce_audio_basics.h>

#include <algorithm>
#include <utility>
#include <vector>

// Drives a DelayEngine as the processor does: the parameters' raw values by
// identifier (a fresh instance's to start with), the tempo the processor
// assumes until a host gives one, audio in blocks with denormals flushed.
// The signals and measures of Signals.h come with it.
namespace EngineHarness
{
using namespace Signals;

struct Engine
{
    DelayEngine engine;
    RawParameters parameters;
    double bpm = 138.0;
    int mainChannels = 2, sidechainChannels = 0;
    EngineResting resting = EngineResting::allowed;
    BlockPeaks peaks; // the largest of the blocks since takePeaks
};

inline void setParameter (Engine& e, const char* id, float value)
{
    ASSERT_TRUE (e.parameters.set (id, value)) << id;
}

inline void setParameters (Engine& e, const std::vector<Setting>& settings)
{
    for (const auto& s : settings)
        setParameter (e, s.id, s.value);
}

inline void makePlainEcho (Engine& e, float timeMs, float feedback = 0.0f)
{
    setParameters (e, plainEcho (timeMs, feedback));
}

// The target delay the block's values give, as the processor publishes it.
inline float targetDelayMs (const Engine& e) { return e.parameters.forEngine (e.bpm).targetMs; }

// mainChannels 1 or 2; sidechainChannels 0 (none), 1 or 2.
inline void prepare (Engine& e, double sampleRate, int mainChannels = 2, int sidechainChannels = 0)
{
    e.mainChannels = mainChannels;
    e.sidechainChannels = sidechainChannels;
    e.engine.prepare (sampleRate, e.parameters.forEngine (e.bpm), DelayEngine::fastestInstructions(), e.resting);
}

// One block of io (main channels, then sidechain channels), in place.
inline void renderBlock (Engine& e, juce::AudioBuffer<float>& io, int start, int size)
{
    const juce::ScopedNoDenormals noDenormals;
    EngineBlock block;
    block.numSamples = size;
    block.left = io.getWritePointer (0, start);
    block.right = e.mainChannels > 1 ? io.getWritePointer (1, start) : nullptr;
    if (e.sidechainChannels > 0)
    {
        block.sidechainLeft = io.getReadPointer (e.mainChannels, start);
        block.sidechainRight = io.getReadPointer (e.mainChannels + e.sidechainChannels - 1, start);
    }
    const auto peaks = e.engine.process (block, e.parameters.forEngine (e.bpm));
    e.peaks = { std::max (e.peaks.input, peaks.input), std::max (e.peaks.output, peaks.output), std::max (e.peaks.duck, peaks.duck) };
}

// Processes io in consecutive blocks whose sizes repeat the given pattern.
inline void render (Engine& e, juce::AudioBuffer<float>& io, const std::vector<int>& blockSizes)
{
    forEachBlock (io.getNumSamples(), blockSizes, [&] (int start, int size)
                  { renderBlock (e, io, start, size); });
}

inline void render (Engine& e, juce::AudioBuffer<float>& io, int blockSize = 512)
{
    render (e, io, std::vector<int> { blockSize });
}

// The largest peaks since the last call.
inline BlockPeaks takePeaks (Engine& e) { return std::exchange (e.peaks, {}); }
} // namespace EngineHarness
