/*
 * Paints the ducking meter as a row of segments above a caption, lit from the left up to
 * litSegments, which has to be set before a repaint.
 */
#include "gui/DuckMeter.h"

#include "gui/KstLookAndFeel.h"
#include "gui/MeterCaption.h"

DuckMeter::DuckMeter()
{
    setInterceptsMouseClicks (false, false);
}

DuckMeter::~DuckMeter() = default;

void DuckMeter::paint (juce::Graphics& g)
{
    const auto w = (float) getWidth(), h = (float) getHeight();
    // The caption is served first; the 14 high row is then centred in what remains.
    const auto ch = juce::jmin (h, (float) MeterCaption::height);
    const auto top = (h - ch - 14.0f) / 2.0f;
    const auto cell = w / (float) segmentCount;
    const auto segmentWidth = cell - 2.0f;

    for (int i = 0; i < segmentCount; ++i)
    {
        const auto x = (float) i * cell + 1.0f;

        if (i < litSegments)
        {
            // The colour runs from gold towards goldBright, and the last segment, 13 of 14, stops
            // just short of it.
            const auto colour = Kst::Col::gold.interpolatedWith (Kst::Col::goldBright, (float) i / (float) segmentCount);
            g.setColour (colour.withAlpha (0.25f));
            g.fillRoundedRectangle (Kst::nonNegativeRect (x - 1.5f, top - 1.5f, segmentWidth + 3.0f, 17.0f), 3.0f);
            g.setColour (colour);
        }
        else
        {
            g.setColour (Kst::Col::metalDark.withAlpha (0.15f));
        }

        g.fillRoundedRectangle ({ x, top, segmentWidth, 14.0f }, 2.0f);
    }

    MeterCaption::draw (g, "DUCK", { 0.0f, h - ch, w, ch });
}
