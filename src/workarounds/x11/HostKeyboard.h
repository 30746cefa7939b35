#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The keyboard of an editor embedded in a host's window on X11.
//
// JUCE's X11 window takes the X keyboard focus on every mouse press, so after
// a click on a knob the host no longer hears its own keys (Space, Ctrl+S).
// The editor keeps the keys it uses and hands every other one to the window
// that had the focus before it, and with the first such key the keyboard
// too; Escape, or a click on nothing that takes keys, gives the focus back
// to that window as well.
class HostKeyboard
{
public:
    // Remembers which host window has the keyboard, unless it is the
    // editor's own. Called whenever the pointer enters the editor, which
    // comes before any click.
    void noteHostFocus (const juce::Component& editor);

    // Sends the key to the host window noted last, as if typed there, and
    // gives that window the keyboard back. False when there is none (a
    // standalone window, nothing noted yet).
    bool passToHost (const juce::KeyPress& key) const;

    // Gives the X keyboard focus back to the host window noted last, when
    // the editor holds it.
    void giveFocusToHost (const juce::Component& editor) const;

private:
    unsigned long hostWindow = 0;
};
