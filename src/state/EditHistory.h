#pragma once

#include <juce_core/juce_core.h>

#include <deque>
#include <functional>
#include <vector>

// Everything an edit in the editor can change: each parameter's real value
// in host order, and the preset the settings are called by.
struct EditableSettings
{
    std::vector<float> values;
    juce::String presetName;
    bool isUserPreset = false;

    bool operator== (const EditableSettings& other) const
    {
        return values == other.values && presetName == other.presetName && isUserPreset == other.isUserPreset;
    }
    bool operator!= (const EditableSettings& other) const { return ! operator== (other); }
};

// The user's edits, one step each, to undo and redo; on the message thread
// only, never saved.
//
// The history does not hear each edit: it compares the settings at each
// tick of the editor's refresh with the ones it last knew. A change after
// the user touched a control, once the mouse is up and no menu is open, is
// a step; any other change (a host's automation, a program it chose) is
// taken in silently. A burst of wheel turns or arrow keys on one control
// within a moment makes one step.
class EditHistory
{
public:
    using Read = std::function<EditableSettings()>;
    // Writes the settings' values where they differ from the others given,
    // as the user's own gestures, and their preset's name.
    using Write = std::function<void (const EditableSettings& to, const EditableSettings& from)>;

    static constexpr size_t capacity = 200;
    // How long after one turn or key a next one still belongs to its burst.
    static constexpr double burstMs = 700.0;

    EditHistory (Read read, Write write);

    // The user touched a control: what changes next is theirs. A burst's
    // parts name the same control and say so.
    void userTouched (const void* control, bool partOfABurst, double nowMs);

    // One tick: takes in what changed since the last. While an edit goes on
    // (a drag, an open menu) nothing is decided.
    void tick (bool editGoesOn, double nowMs);

    bool canUndo() const { return ! done.empty(); }
    bool canRedo() const { return ! undone.empty(); }
    void undo();
    void redo();

    // Forgets every step (a restored state starts a fresh history).
    void clear();

private:
    struct Step
    {
        EditableSettings before, after;
        const void* control = nullptr;
        bool burst = false;
        double atMs = 0.0;
    };

    void takeIn();
    void record (const EditableSettings& now, double nowMs);
    void go (std::deque<Step>& from, std::deque<Step>& to, bool backwards);

    Read read;
    Write write;
    EditableSettings known;
    std::deque<Step> done, undone;

    bool touched = false;
    const void* touchedControl = nullptr;
    bool touchedInBurst = false;
    double lastTickMs = 0.0;
};
