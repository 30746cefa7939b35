#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include <juce_gui_basics/juce_gui_basics.h>

#include "workarounds/x11/XErrorGuard.h"

namespace
{
int openEditors = 0;
XErrorHandler hostHandler = nullptr;
// Kept from the installation: JUCE's symbols may be gone when the module
// unloads, while the X library stays loaded for the host.
juce::X11Symbols::XSetErrorHandler setErrorHandler = nullptr;

int ignoreErrorsOfJuce (::Display* display, XErrorEvent* event)
{
    if (auto* windowSystem = juce::XWindowSystem::getInstanceWithoutCreating())
        if (display == windowSystem->getDisplay())
            return 0;

    return hostHandler != nullptr ? hostHandler (display, event) : 0;
}

void install()
{
    if (setErrorHandler != nullptr || juce::XWindowSystem::getInstanceWithoutCreating() == nullptr)
        return;

    setErrorHandler = juce::X11Symbols::getInstance()->xSetErrorHandler;
    hostHandler = setErrorHandler (ignoreErrorsOfJuce);
}

void uninstall()
{
    if (setErrorHandler == nullptr)
        return;

    // A handler set after ours may hand errors on to ours: then ours stays.
    const auto current = setErrorHandler (hostHandler);
    if (current != ignoreErrorsOfJuce)
    {
        setErrorHandler (current);
        return;
    }

    setErrorHandler = nullptr;
    hostHandler = nullptr;
}

// The module may be unloaded with the handler still set: take it out then.
struct UninstallAtUnload
{
    ~UninstallAtUnload() { uninstall(); }
} uninstallAtUnload;
} // namespace

XErrorGuard::XErrorGuard()
{
    ++openEditors;
}

void XErrorGuard::editorIsOnScreen()
{
    install();
}

XErrorGuard::~XErrorGuard()
{
    // The editor's window goes after the editor: the handler stays until
    // the messages queued meanwhile have run.
    if (--openEditors == 0)
        juce::MessageManager::callAsync ([]
                                         {
                                             if (openEditors == 0)
                                                 uninstall(); });
}
