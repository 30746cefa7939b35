#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include <juce_gui_basics/juce_gui_basics.h>

#include "workarounds/x11/HostKeyboard.h"

namespace
{
// X's own names for these are undefined by JUCE's headers, for juce::KeyPress.
constexpr int xKeyPress = 2, xKeyRelease = 3;

// A window of the host only: in a standalone app the window that had the
// focus before belongs to another program.
juce::XWindowSystem* embeddedWindowSystem()
{
    if (juce::JUCEApplicationBase::isStandaloneApp())
        return nullptr;
    return juce::XWindowSystem::getInstanceWithoutCreating();
}

::Window windowOf (const juce::Component& editor)
{
    if (auto* peer = editor.getPeer())
        return (::Window) peer->getNativeHandle();
    return 0;
}

::Window focusedWindow (::Display* display)
{
    ::Window focus = 0;
    int revertTo = 0;
    juce::X11Symbols::getInstance()->xGetInputFocus (display, &focus, &revertTo);
    return focus == PointerRoot ? (::Window) 0 : focus;
}

// JUCE's key codes back to X key symbols: its special keys carry the low
// byte of theirs, the rest are characters.
KeySym keySymOf (int keyCode)
{
    constexpr int extendedKey = 0x10000000;
    if ((keyCode & extendedKey) != 0 || (keyCode > 0 && keyCode < 0x20))
        return (KeySym) (0xff00 | (keyCode & 0xff));
    if (keyCode < 0x100)
        return (KeySym) keyCode;
    return (KeySym) (0x01000000 | keyCode);
}

unsigned int stateOf (juce::ModifierKeys modifiers)
{
    return (modifiers.isShiftDown() ? ShiftMask : 0u) | (modifiers.isCtrlDown() ? ControlMask : 0u)
           | (modifiers.isAltDown() ? Mod1Mask : 0u);
}

void sendKey (::Display* display, ::Window window, KeyCode code, unsigned int state, int type)
{
    auto* x11 = juce::X11Symbols::getInstance();
    XEvent event {};
    auto& key = event.xkey;
    key.type = type;
    key.display = display;
    key.window = window;
    key.root = x11->xDefaultRootWindow (display);
    key.subwindow = None;
    key.time = CurrentTime;
    key.x = key.y = key.x_root = key.y_root = 1;
    key.state = state;
    key.keycode = code;
    key.same_screen = True;
    x11->xSendEvent (display, window, True, type == xKeyPress ? KeyPressMask : KeyReleaseMask, &event);
}
} // namespace

void HostKeyboard::noteHostFocus (const juce::Component& editor)
{
    auto* windowSystem = embeddedWindowSystem();
    const auto editorWindow = windowOf (editor);
    if (windowSystem == nullptr || editorWindow == 0)
        return;

    juce::XWindowSystemUtilities::ScopedXLock xLock;
    const auto focus = focusedWindow (windowSystem->getDisplay());
    if (focus != 0 && ! windowSystem->isParentWindowOf (editorWindow, focus))
        hostWindow = focus;
}

bool HostKeyboard::passToHost (const juce::KeyPress& key) const
{
    auto* windowSystem = embeddedWindowSystem();
    if (windowSystem == nullptr || hostWindow == 0)
        return false;

    auto* x11 = juce::X11Symbols::getInstance();
    auto* display = windowSystem->getDisplay();
    juce::XWindowSystemUtilities::ScopedXLock xLock;
    const auto code = x11->xKeysymToKeycode (display, keySymOf (key.getKeyCode()));
    if (code == 0)
        return false;

    const auto state = stateOf (key.getModifiers());
    sendKey (display, (::Window) hostWindow, code, state, xKeyPress);
    sendKey (display, (::Window) hostWindow, code, state, xKeyRelease);
    // The keyboard goes back with it: a GTK 3 host reads keys through
    // XInput 2 and passes by keys sent to it, so only the ones that follow
    // reach it there, typed straight to it.
    x11->xSetInputFocus (display, (::Window) hostWindow, RevertToParent, CurrentTime);
    x11->xFlush (display);
    return true;
}

void HostKeyboard::giveFocusToHost (const juce::Component& editor) const
{
    auto* windowSystem = embeddedWindowSystem();
    const auto editorWindow = windowOf (editor);
    if (windowSystem == nullptr || editorWindow == 0 || hostWindow == 0)
        return;

    auto* x11 = juce::X11Symbols::getInstance();
    auto* display = windowSystem->getDisplay();
    juce::XWindowSystemUtilities::ScopedXLock xLock;
    const auto focus = focusedWindow (display);
    if (focus != 0 && windowSystem->isParentWindowOf (editorWindow, focus))
    {
        x11->xSetInputFocus (display, (::Window) hostWindow, RevertToParent, CurrentTime);
        x11->xFlush (display);
    }
}
