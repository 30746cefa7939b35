#pragma once

#include "parameters/ParameterGestures.h"
#include "state/CompareSlots.h"
#include "state/EditHistory.h"
#include "state/PresetManager.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>

// What the user does to one instance's settings from the editor: the steps
// to undo and redo, and the A/B comparison. On the message thread, but for
// the slots' part of saving and restoring a state.
class UserEdits
{
public:
    UserEdits (juce::AudioProcessorValueTreeState& parameters, ParameterGestures& gestures, PresetManager& presets);

    // The user touched a control; turns of a wheel and keys say they come in bursts.
    void touched (const void* control, bool partOfABurst);
    // One tick of the editor's refresh; nothing is decided while an edit goes on.
    void tick (bool editGoesOn);

    bool canUndo() const { return history.canUndo(); }
    bool canRedo() const { return history.canRedo(); }
    void undo() { history.undo(); }
    void redo() { history.redo(); }

    CompareSlots::Letter inForce() const { return slots.inForce(); }
    // Loads the other slot's settings and its preset's name, bypass kept.
    void switchCompare();
    // The other slot becomes a copy of the settings in force.
    void copyCompare();

    // Any thread.
    void writeTo (juce::ValueTree& state) const { slots.writeTo (state); }
    // A restored state brings its slots and starts a fresh history.
    void takeFrom (juce::ValueTree& restored);

private:
    struct Snapshot
    {
        EditableSettings inForce;
        CompareSlots::Contents slots;

        bool operator== (const Snapshot& other) const { return inForce == other.inForce && slots == other.slots; }
        bool operator!= (const Snapshot& other) const { return ! operator== (other); }
    };

    Snapshot read() const;
    void write (const Snapshot& to, const Snapshot& from);

    juce::AudioProcessorValueTreeState& parameters;
    ParameterGestures& gestures;
    PresetManager& presets;
    CompareSlots slots;
    EditHistory<Snapshot> history;
    std::atomic<bool> historyRestarts { false };
};
