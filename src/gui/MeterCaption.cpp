/*
 * Draws a caption centred in the area it is given, with an ellipsis when the text is too long.
 */
#include "gui/MeterCaption.h"

#include "gui/KstLookAndFeel.h"

namespace MeterCaption
{
void draw (juce::Graphics& g, const juce::String& text, juce::Rectangle<float> area)
{
    g.setColour (Kst::Col::metalLight);
    g.setFont (Kst::makeFont (11.0f, true, 0.2f));
    g.drawText (text, area, juce::Justification::centred, true);
}
} // namespace MeterCaption
