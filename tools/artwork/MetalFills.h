#pragma once

#include <juce_graphics/juce_graphics.h>

// Colours and fills shared by the painters: the plug-in's gold accents and a
// polished silver, both as vertical gradients with a darker "horizon" band
// below the middle, which is what makes a flat fill read as metal.
namespace Art::Metal
{
const juce::Colour gold { 0xfff2b705 };
const juce::Colour goldBright { 0xffffe600 };

juce::ColourGradient silver (float top, float bottom);
juce::ColourGradient goldLeaf (float top, float bottom);

// Fills a shape with a metal gradient, with a soft drop shadow under it and a
// bevel: a light band along its upper edges and a dark one along its lower
// edges, as if the shape stood out of the surface and the light came from above.
void fillEmbossed (juce::Graphics& g, const juce::Path& shape, const juce::ColourGradient& face, float bevel);
} // namespace Art::Metal
