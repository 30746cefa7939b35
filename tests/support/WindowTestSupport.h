#pragma once

// Include first: JUCE's X11 declarations must come after the test
// framework, whose names they would otherwise clash with, and before any
// other JUCE header.
#include <gtest/gtest.h>

#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdlib>

// Keyboard focus needs a real window on an X display. CTest runs the suites
// named *InAWindow under a virtual display; without one they are skipped.
namespace WindowTest
{
// Why windows cannot be opened here, or empty when they can.
inline juce::String whyNoWindows()
{
    if (std::getenv ("DISPLAY") == nullptr)
        return "needs an X display";

    if (juce::XWindowSystem::getInstance()->getDisplay() == nullptr)
        return "cannot open the X display";

    // Outside a host or a standalone app nobody catches the harmless
    // errors JUCE's windows raise on a bare X server without a window manager.
    juce::X11Symbols::getInstance()->xSetErrorHandler ([] (::Display*, XErrorEvent*)
                                                       { return 0; });
    return {};
}

// The X server maps the window and moves the focus asynchronously.
inline bool focus (juce::Component& component)
{
    for (int attempt = 0; attempt < 100 && ! component.hasKeyboardFocus (false); ++attempt)
    {
        component.grabKeyboardFocus();
        juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
    }
    return component.hasKeyboardFocus (false);
}
} // namespace WindowTest
