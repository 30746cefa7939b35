#pragma once

#include "HostedParameters.h"
#include "Options.h"

#include <vector>

// The --set-at settings as the render meets them: the frame each starts at
// and the normalised value it writes, in the order of the render.
struct TimedChange
{
    juce::int64 frame;
    const HostedParameter* target;
    float normalised;
};

// Every timed setting checked against the plug-in's parameters before the
// render starts, so that a typo writes no output after minutes of work.
// Throws a RenderError at the first that cannot be applied.
std::vector<TimedChange> timedChanges (const HostedParameters& parameters, const std::vector<TimedSetting>& settings, double sampleRate);
