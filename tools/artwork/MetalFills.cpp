/*
 * Gives shapes a raised metal look. silver and goldLeaf build vertical gradients between two
 * heights, and fillEmbossed lays the shadow, the given gradient and the bevel on top of one
 * another in that order.
 */
#include "MetalFills.h"

#include "SharpShadow.h"

namespace Art::Metal
{
namespace
{
    juce::ColourGradient verticalGradient (float top, float bottom, std::initializer_list<std::pair<double, juce::uint32>> stops)
    {
        juce::ColourGradient gradient;
        gradient.point1 = { 0.0f, top };
        gradient.point2 = { 0.0f, bottom };
        gradient.isRadial = false;

        for (const auto& [position, argb] : stops)
            gradient.addColour (position, juce::Colour (argb));

        return gradient;
    }

    // Strokes the outline shifted by dy. Inside fillEmbossed's clip, a shift down leaves the band
    // visible along upper edges and pushes it out of the shape along lower ones; a negative dy
    // does the reverse.
    void strokeBevelBand (juce::Graphics& g, const juce::Path& shape, float dy, juce::Colour colour, float width)
    {
        g.setColour (colour);
        g.strokePath (shape, juce::PathStrokeType (width), juce::AffineTransform::translation (0.0f, dy));
    }
} // namespace

juce::ColourGradient silver (float top, float bottom)
{
    return verticalGradient (top, bottom, { { 0.0, 0xfffdfdfe }, { 0.38, 0xffd6d9de }, { 0.5, 0xff9ea3ab }, { 0.62, 0xffb9bdc3 }, { 1.0, 0xffeceef0 } });
}

juce::ColourGradient goldLeaf (float top, float bottom)
{
    return verticalGradient (top, bottom, { { 0.0, 0xfffff4b8 }, { 0.36, 0xfff8cf45 }, { 0.5, 0xffc58a05 }, { 0.64, 0xffe0a80a }, { 1.0, 0xfffbe27a } });
}

void fillEmbossed (juce::Graphics& g, const juce::Path& shape, const juce::ColourGradient& face, float bevel)
{
    drawShadowForPath (g, juce::DropShadow (juce::Colours::black.withAlpha (0.75f), juce::roundToInt (bevel * 3.0f), { 0, juce::roundToInt (bevel * 1.5f) }), shape);

    g.setGradientFill (face);
    g.fillPath (shape);

    // The clip comes after the shadow, which has to show outside the shape. With a bevel of 1.6
    // the light band is 1.92 wide and covers 0.64 to 2.56 below a level top edge.
    juce::Graphics::ScopedSaveState state (g);
    g.reduceClipRegion (shape);
    strokeBevelBand (g, shape, bevel, juce::Colours::white.withAlpha (0.55f), bevel * 1.2f);
    strokeBevelBand (g, shape, -bevel, juce::Colours::black.withAlpha (0.45f), bevel * 1.2f);
    g.setColour (juce::Colours::black.withAlpha (0.5f));
    g.strokePath (shape, juce::PathStrokeType (bevel * 0.5f));
}
} // namespace Art::Metal
