/*
 * Draws a shadow in device pixels by cancelling the context's scale and enlarging path, radius and
 * offset instead.
 */
#include "SharpShadow.h"

namespace Art
{
void drawShadowForPath (juce::Graphics& g, const juce::DropShadow& shadow, const juce::Path& path)
{
    const auto scale = g.getInternalContext().getPhysicalPixelScaleFactor();
    if (scale == 1.0f)
    {
        shadow.drawForPath (g, path);
        return;
    }

    juce::Graphics::ScopedSaveState state (g);
    g.addTransform (juce::AffineTransform::scale (1.0f / scale));
    // At scale 2, a radius of 3 with offset (1, 3) becomes 6 with (2, 6); other scales round to
    // whole pixels.
    const juce::DropShadow devicePixels (shadow.colour, juce::roundToInt ((float) shadow.radius * scale), (shadow.offset.toFloat() * scale).roundToInt());
    auto scaledPath = path;
    scaledPath.applyTransform (juce::AffineTransform::scale (scale));
    devicePixels.drawForPath (g, scaledPath);
}
} // namespace Art
