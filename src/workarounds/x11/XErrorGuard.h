#pragma once

// In a plug-in, JUCE's X11 connection has no error handler of its own: an
// error on it (a query on a window the host has just destroyed, as when the
// host closes the editor's window first) reaches the host's handler, and a
// GTK host exits on it. While an editor is open, errors on JUCE's connection
// are ignored, as JUCE's standalone apps ignore them; the host's own errors
// still go to its handler.
class XErrorGuard
{
public:
    XErrorGuard();
    ~XErrorGuard();

    // JUCE connects to the display once a window is on screen.
    void editorIsOnScreen();

    XErrorGuard (const XErrorGuard&) = delete;
    XErrorGuard& operator= (const XErrorGuard&) = delete;
};
