#pragma once

#include <juce_graphics/juce_graphics.h>

#include <functional>

// Decodes an embedded PNG into the same pixels as juce::PNGImageFormat, but
// row by row straight into the image: no second full-size buffer, no
// clearing, no checksums over data that is compiled into the plug-in. That
// is most of the time a large filmstrip takes. Damaged data gives a null
// image; sound PNGs of other kinds than 8-bit RGB or RGBA without interlacing
// go through JUCE's own decoder.
namespace PngDecoder
{
juce::Image decode (const void* data, size_t size);

// Decodes an 8-bit RGBA PNG of square frames stacked top to bottom one frame
// at a time, into one frame-sized ARGB image that is handed over once each
// frame is complete: a filmstrip decodes without ever being whole in memory.
// False, with some frames handed over perhaps, if the PNG is damaged or not
// such a strip.
bool decodeFrames (const void* data, size_t size, const std::function<void (const juce::Image&)>& takeFrame);
} // namespace PngDecoder
