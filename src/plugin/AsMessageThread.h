#pragma once

#include <functional>

// Runs change on the calling thread with the plug-in's message thread role
// handed to it for the duration, and then handed back.
//
// JUCE 7.0.5's VST3 wrapper on Linux passes the plug-in's own parameter
// changes straight to the host (its controller and its performEdit) only
// when they are made on the plug-in's message thread: its own background
// thread until a host attaches a run loop, the host's thread afterwards.
// Made on any other thread, a change waits in the wrapper until the next
// audio block, reaches the controller only then, and there overwrites
// whatever the host set in between; the host's own cache never hears it.
// Changes that many parameters make when a host calls in (a program) are
// made as the message thread instead, as the wrapper itself arranges once a
// host attaches its run loop. Running them on the background thread does not
// serve: JUCE's host parks what it hears from a foreign thread and replays
// it to the controller later, over the host's newer edits.
void runAsMessageThread (const std::function<void()>& change);
