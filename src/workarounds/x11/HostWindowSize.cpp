// Asks the X server for the parent of the component's native window and returns that parent's
// width and height, or nothing when there is no such parent or a query fails.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include <juce_gui_basics/juce_gui_basics.h>

#include "workarounds/x11/HostWindowSize.h"

std::optional<juce::Rectangle<int>> hostWindowSizeAround (const juce::Component& embedded)
{
    auto* peer = embedded.getPeer();
    auto* windowSystem = juce::XWindowSystem::getInstanceWithoutCreating();
    if (peer == nullptr || windowSystem == nullptr || juce::JUCEApplicationBase::isStandaloneApp())
        return std::nullopt;

    auto* x11 = juce::X11Symbols::getInstance();
    auto* display = windowSystem->getDisplay();
    juce::XWindowSystemUtilities::ScopedXLock xLock;

    ::Window root = 0, parent = 0, *children = nullptr;
    unsigned int childCount = 0;
    if (x11->xQueryTree (display, (::Window) peer->getNativeHandle(), &root, &parent, &children, &childCount) == 0)
        return std::nullopt;
    // Xlib allocates the child list and leaves freeing it to the caller, even though only the
    // parent is wanted.
    if (children != nullptr)
        x11->xFree (children);
    // Directly under the root the window is not embedded, and the size would be the whole
    // screen's.
    if (parent == 0 || parent == root)
        return std::nullopt;

    int x = 0, y = 0;
    unsigned int width = 0, height = 0, border = 0, depth = 0;
    if (x11->xGetGeometry (display, parent, &root, &x, &y, &width, &height, &border, &depth) == 0)
        return std::nullopt;
    return juce::Rectangle<int> ((int) width, (int) height);
}
