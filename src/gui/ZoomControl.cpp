/*
 * Shows the zoom as the button's text and offers the sizes in a menu. A choice only calls
 * onZoomChosen; the text and tick follow once showZoom is called.
 */
#include "gui/ZoomControl.h"

#include "gui/Zoom.h"

ZoomControl::ZoomControl()
{
    onClick = [this]
    { showMenu(); };
    showZoom (1.0f);
}

void ZoomControl::showZoom (float zoom)
{
    shownZoom = zoom;
    setButtonText (Zoom::text (zoom));
}

juce::PopupMenu ZoomControl::menu()
{
    juce::PopupMenu sizes;
    sizes.addSectionHeader ("EDITOR SIZE");
    for (const auto step : Zoom::steps)
    {
        juce::PopupMenu::Item item (Zoom::text (step));
        // A zoom between the steps, such as 1.1, ticks nothing.
        item.setTicked (juce::approximatelyEqual (step, shownZoom));
        // The menu may outlive the editor that opened it.
        item.setAction ([control = juce::Component::SafePointer<ZoomControl> (this), step]
                        {
                            if (control != nullptr && control->onZoomChosen != nullptr)
                                control->onZoomChosen (step); });
        sizes.addItem (std::move (item));
    }
    return sizes;
}

void ZoomControl::showMenu()
{
    // Built afresh each time, so the tick matches shownZoom; the call returns before a choice is
    // made.
    menu().showMenuAsync (juce::PopupMenu::Options().withTargetComponent (this));
}
