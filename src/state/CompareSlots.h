#pragma once

#include "state/EditableSettings.h"

#include <juce_data_structures/juce_data_structures.h>

#include <mutex>
#include <optional>

// Two settings to compare, A and B. The one in force is what the plug-in
// runs with; this keeps the other, and which letter is in force. A new
// instance starts with A = B.
//
// Saved beside the parameters as one child the state's readers before it
// pass by, so a project opens there with the sound of the slot in force.
class CompareSlots
{
public:
    enum class Letter
    {
        a,
        b
    };

    // The letter in force and the other slot (none while A = B).
    struct Contents
    {
        Letter letter = Letter::a;
        std::optional<EditableSettings> other;

        bool operator== (const Contents& that) const { return letter == that.letter && other == that.other; }
    };

    Letter inForce() const;
    Contents contents() const;
    void restore (const Contents& contents);

    // Keeps the settings in force as their letter's and returns the other
    // slot's, to load; the other letter is then in force.
    EditableSettings switchFrom (const EditableSettings& inForceNow);
    // The other slot becomes a copy of the settings in force.
    void copyToOther (const EditableSettings& inForceNow);

    // Any thread may save or restore a state while the editor switches.
    void writeTo (juce::ValueTree& state) const;
    // Takes the slots from a restored state, removing them from it; a state
    // without them gives A = B with A in force. The other slot is read over
    // the settings in force, so what it does not name is theirs.
    void takeFrom (juce::ValueTree& restored, const EditableSettings& inForceNow);

private:
    mutable std::mutex lock;
    Contents slots;
};
