/*
 * Paints a panel and its title, over which a derived section lays its controls.
 */
#include "gui/SectionPanel.h"

#include "gui/KstLookAndFeel.h"

SectionPanel::SectionPanel (const juce::String& sectionTitle)
    : title (sectionTitle)
{
    // False for the panel itself, true for its children.
    setInterceptsMouseClicks (false, true);
}

void SectionPanel::paint (juce::Graphics& g)
{
    Kst::paintPanel (g, getLocalBounds().toFloat(), 8.0f);

    g.setColour (Kst::Col::gold.withAlpha (0.85f));
    g.setFont (Kst::makeFont (10.0f, true, 0.3f));
    g.drawText (title, juce::Rectangle<int> { 16, 8, 200, 14 }, juce::Justification::centredLeft, true);
}
