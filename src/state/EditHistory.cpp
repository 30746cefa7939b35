/*
 * Finds the user's edits by comparing snapshots and moves them between two stacks, done and
 * undone. userTouched only leaves a mark; the next tick with no edit going on reads the settings
 * and records a step if they differ and the mark is set.
 */
#include "state/EditHistory.h"

EditHistory::EditHistory (Read readSettings, Write writeSettings)
    : read (std::move (readSettings)), write (std::move (writeSettings)), known (read())
{
}

void EditHistory::userTouched (const void* control, bool partOfABurst, double)
{
    touched = true;
    touchedControl = control;
    touchedInBurst = partOfABurst;
}

void EditHistory::tick (bool editGoesOn, double nowMs)
{
    lastTickMs = nowMs;
    if (! editGoesOn)
        takeIn();
}

void EditHistory::takeIn()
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

void EditHistory::record (const EditableSettings& now, double nowMs)
{
    undone.clear();

    auto* last = done.empty() ? nullptr : &done.back();
    const auto continuesBurst = last != nullptr && touchedInBurst && last->burst && last->control == touchedControl
                                && last->after == known && nowMs - last->atMs <= burstMs;
    if (continuesBurst)
    {
        last->after = now;
        // The gap is measured from the latest part, so turns ticked at 0, 600 and 1200 ms stay one
        // step.
        last->atMs = nowMs;
        return;
    }

    done.push_back ({ known, now, touchedControl, touchedInBurst, nowMs });
    if (done.size() > capacity)
        done.pop_front();
}

void EditHistory::undo()
{
    go (done, undone, true);
}

void EditHistory::redo()
{
    go (undone, done, false);
}

void EditHistory::go (std::deque<Step>& from, std::deque<Step>& to, bool backwards)
{
    // An edit not yet ticked is a step of its own; what the host changed is
    // taken in, so that it is kept.
    takeIn();
    // A pending edit recorded just above has cleared undone, so a redo then ends here.
    if (from.empty())
        return;

    auto step = from.back();
    from.pop_back();
    const auto& target = backwards ? step.before : step.after;
    const auto& other = backwards ? step.after : step.before;
    write (target, other);
    // Reading back what the write really left keeps the next takeIn from seeing a difference
    // there.
    known = read();
    step.burst = false; // a burst ends where an undo or a redo comes between
    to.push_back (std::move (step));
}

void EditHistory::clear()
{
    done.clear();
    undone.clear();
    known = read();
    touched = false;
}
