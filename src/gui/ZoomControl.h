#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

// The small button in the footer that shows the zoom and opens the menu of
// sizes; a right-click on the editor's background opens the same menu.
class ZoomControl : public juce::TextButton
{
public:
    ZoomControl();

    void showZoom (float zoom);

    // One item per size, the current one ticked.
    juce::PopupMenu menu();
    void showMenu();

    std::function<void (float)> onZoomChosen;

private:
    float shownZoom = 1.0f;
};
