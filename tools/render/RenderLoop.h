#pragma once

#include "AudioFiles.h"
#include "Levels.h"
#include "Options.h"
#include "PluginSession.h"
#include "Progress.h"
#include "TimedChanges.h"

struct RenderResult
{
    LevelMeter input;
    LevelMeter output;
    juce::int64 outputFrames = 0;
    double sampleRate = 0.0;
    double elapsedSeconds = 0.0;
    bool tailLimitReached = false; // an automatic tail that never fell silent
};

// Streams the input (and the sidechain) through the plug-in block by block
// into the output, then renders the tail: a fixed one, or an automatic one
// that runs until the output has stayed below -90 dBFS, up to its limit. Never holds more than one block of
// audio. A block ends where a timed change starts, which is written before
// the next. Throws a RenderError when writing fails or the user interrupts.
RenderResult renderThrough (PluginSession& session,
                            juce::AudioFormatReader& input,
                            juce::AudioFormatReader* sidechain,
                            PendingOutputFile& output,
                            const TailLength& tail,
                            const std::vector<TimedChange>& changes,
                            ProgressBar& progress);
