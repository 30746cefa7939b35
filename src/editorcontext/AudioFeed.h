#pragma once

#include <atomic>

// What the audio thread publishes for the editor, at the end of every block;
// the editor's 30 Hz refresh reads it. Each value stands alone, so relaxed
// loads and stores are enough.
struct AudioFeed
{
    // The highest levels since the editor last took them: the audio thread
    // raises them, the editor exchanges them for 0.
    std::atomic<float> inputPeak { 0.0f };
    std::atomic<float> outputPeak { 0.0f };
    std::atomic<float> duckPeak { 0.0f };

    // The delay in ms the plug-in aims at, before smoothing and modulation:
    // the last block's, or before the first block the one it will play.
    std::atomic<float> targetDelayMs { 0.0f };
    // Whether the last block had a sidechain to duck with.
    std::atomic<bool> sidechainActive { false };
};
