#include "ShieldMonogram.h"

#include "MetalFills.h"

namespace Art
{
namespace
{
    // A heater shield: level top with a slight crown, straight flanks, a pointed foot.
    juce::Path shieldOutline (juce::Rectangle<float> b)
    {
        juce::Path shield;
        shield.startNewSubPath (b.getRelativePoint (0.0f, 0.05f));
        shield.quadraticTo (b.getRelativePoint (0.5f, -0.03f), b.getRelativePoint (1.0f, 0.05f));
        shield.lineTo (b.getRelativePoint (1.0f, 0.46f));
        shield.quadraticTo (b.getRelativePoint (0.98f, 0.82f), b.getRelativePoint (0.5f, 1.0f));
        shield.quadraticTo (b.getRelativePoint (0.02f, 0.82f), b.getRelativePoint (0.0f, 0.46f));
        shield.closeSubPath();
        return shield;
    }

    // The K as one outline, in units of the field: stem, upper arm and lower leg
    // meet in a notch on the right, the arm and leg ends are cut level.
    juce::Path monogramK (juce::Rectangle<float> box)
    {
        const std::initializer_list<juce::Point<float>> corners {
            { 0.20f, 0.00f }, { 0.40f, 0.00f }, { 0.40f, 0.40f }, { 0.64f, 0.00f }, { 0.88f, 0.00f }, { 0.55f, 0.47f }, { 0.90f, 1.00f }, { 0.66f, 1.00f }, { 0.40f, 0.59f }, { 0.40f, 1.00f }, { 0.20f, 1.00f }
        };

        juce::Path k;
        k.startNewSubPath (box.getRelativePoint (corners.begin()->x, corners.begin()->y));

        for (auto c = corners.begin() + 1; c != corners.end(); ++c)
            k.lineTo (box.getRelativePoint (c->x, c->y));

        k.closeSubPath();
        return k;
    }
} // namespace

void paintShieldMonogram (juce::Graphics& g, juce::Rectangle<float> bounds)
{
    const auto unit = bounds.getHeight() / 100.0f;
    const auto rim = shieldOutline (bounds);
    Metal::fillEmbossed (g, rim, Metal::goldLeaf (bounds.getY(), bounds.getBottom()), 1.6f * unit);

    const auto fieldBounds = bounds.reduced (8.0f * unit, 7.0f * unit).withTrimmedBottom (2.0f * unit);
    const auto field = shieldOutline (fieldBounds);
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xff2a2a30), fieldBounds.getCentreX(), fieldBounds.getY(), juce::Colour (0xff030304), fieldBounds.getCentreX(), fieldBounds.getBottom(), true));
    g.fillPath (field);
    g.setColour (juce::Colours::black.withAlpha (0.8f));
    g.strokePath (field, juce::PathStrokeType (1.2f * unit));
    g.setColour (juce::Colour (0xffc9ccd2).withAlpha (0.7f));
    g.strokePath (shieldOutline (fieldBounds.reduced (4.0f * unit)), juce::PathStrokeType (0.9f * unit));

    const auto kBox = fieldBounds.getProportion (juce::Rectangle<float> (0.14f, 0.15f, 0.72f, 0.56f));
    Metal::fillEmbossed (g, monogramK (kBox), Metal::silver (kBox.getY(), kBox.getBottom()), 1.3f * unit);
}
} // namespace Art
