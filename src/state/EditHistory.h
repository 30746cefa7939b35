#pragma once

#include <juce_core/juce_core.h>

#include <deque>
#include <functional>
#include <vector>

// The user's edits, one step each, to undo and redo; on the message thread
// only, never saved. A snapshot is everything an edit can change.
//
// The history does not hear each edit: it compares the settings at each
// tick of the editor's refresh with the ones it last knew. A change after
// the user touched a control, once the mouse is up and no menu is open, is
// a step; any other change (a host's automation, a program it chose) is
// taken in silently. A burst of wheel turns or arrow keys on one control
// within a moment makes one step.
template <typename Snapshot>
class EditHistory
{
public:
    using Read = std::function<Snapshot()>;
    // Writes the snapshot where it differs from the other one given, as the
    // user's own gestures.
    using Write = std::function<void (const Snapshot& to, const Snapshot& from)>;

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
        Snapshot before, after;
        const void* control = nullptr;
        bool burst = false;
        double atMs = 0.0;
    };

    void takeIn();
    void record (const Snapshot& now, double nowMs);
    void go (std::deque<Step>& from, std::deque<Step>& to, bool backwards);

    Read read;
    Write write;
    Snapshot known;
    std::deque<Step> done, undone;

    bool touched = false;
    const void* touchedControl = nullptr;
    bool touchedInBurst = false;
    double lastTickMs = 0.0;
};

template <typename Snapshot>
EditHistory<Snapshot>::EditHistory (Read readSettings, Write writeSettings)
    : read (std::move (readSettings)), write (std::move (writeSettings)), known (read())
{
}

template <typename Snapshot>
void EditHistory<Snapshot>::userTouched (const void* control, bool partOfABurst, double)
{
    touched = true;
    touchedControl = control;
    touchedInBurst = partOfABurst;
}

template <typename Snapshot>
void EditHistory<Snapshot>::tick (bool editGoesOn, double nowMs)
{
    lastTickMs = nowMs;
    if (! editGoesOn)
        takeIn();
}

template <typename Snapshot>
void EditHistory<Snapshot>::takeIn()
{
    const auto now = read();
    if (now != known)
    {
        if (touched)
            record (now, lastTickMs);
        known = now;
    }
    touched = false;
}

template <typename Snapshot>
void EditHistory<Snapshot>::record (const Snapshot& now, double nowMs)
{
    undone.clear();

    auto* last = done.empty() ? nullptr : &done.back();
    const auto continuesBurst = last != nullptr && touchedInBurst && last->burst && last->control == touchedControl
                                && last->after == known && nowMs - last->atMs <= burstMs;
    if (continuesBurst)
    {
        last->after = now;
        last->atMs = nowMs;
        return;
    }

    done.push_back ({ known, now, touchedControl, touchedInBurst, nowMs });
    if (done.size() > capacity)
        done.pop_front();
}

template <typename Snapshot>
void EditHistory<Snapshot>::undo()
{
    go (done, undone, true);
}

template <typename Snapshot>
void EditHistory<Snapshot>::redo()
{
    go (undone, done, false);
}

template <typename Snapshot>
void EditHistory<Snapshot>::go (std::deque<Step>& from, std::deque<Step>& to, bool backwards)
{
    // An edit not yet ticked is a step of its own; what the host changed is
    // taken in, so that it is kept.
    takeIn();
    if (from.empty())
        return;

    auto step = from.back();
    from.pop_back();
    const auto& target = backwards ? step.before : step.after;
    const auto& other = backwards ? step.after : step.before;
    write (target, other);
    known = read();
    step.burst = false; // a burst ends where an undo or a redo comes between
    to.push_back (std::move (step));
}

template <typename Snapshot>
void EditHistory<Snapshot>::clear()
{
    done.clear();
    undone.clear();
    known = read();
    touched = false;
}
