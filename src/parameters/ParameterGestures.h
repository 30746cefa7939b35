#pragma once

#include "parameters/ParameterChange.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <vector>

// The one writer of the values the plug-in sets itself as the user's edits:
// a preset, TAP. Each value is a host gesture of its own (begin, set, end),
// so the host records it and can undo it; the values of one call are one
// step. It writes on the thread that asks: the message thread for the
// editor, a host's own thread when it chooses a program. The controls' own
// turns and clicks reach the host through JUCE's attachments.
class ParameterGestures
{
public:
    explicit ParameterGestures (juce::AudioProcessorValueTreeState& parameterTree);

    // One parameter that moved in a step, as stored values.
    struct Moved
    {
        const char* parameterID;
        float before, after;

        bool operator== (const Moved&) const = default;
    };

    // Writes the changes in order, one gesture each, as one step, and tells
    // which parameters moved. A parameter the tree does not know is passed by.
    std::vector<Moved> writeStep (const std::vector<ParameterChange>& changes);

private:
    juce::AudioProcessorValueTreeState& parameters;

    JUCE_DECLARE_NON_COPYABLE (ParameterGestures)
};
