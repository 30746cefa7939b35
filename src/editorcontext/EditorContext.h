#pragma once

#include "editorcontext/AudioFeed.h"
#include "parameters/ParameterGestures.h"
#include "state/PresetManager.h"
#include "state/UserEdits.h"

#include <juce_audio_processors/juce_audio_processors.h>

// All the editor sees of the plug-in: the parameters its controls attach to,
// the writer of the values it sets itself, the presets its bar manages, the
// user's steps to undo and the A/B slots, and what the audio thread publishes.
struct EditorContext
{
    juce::AudioProcessorValueTreeState& parameters;
    ParameterGestures& gestures;
    PresetManager& presets;
    UserEdits& edits;
    AudioFeed& feed;
};
