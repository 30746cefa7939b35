#pragma once

#include <juce_graphics/juce_graphics.h>

// Decodes an embedded PNG into the same pixels as juce::PNGImageFormat, but
// row by row straight into the image: no second full-size buffer, no
// clearing, no checksums over data that is compiled into the plug-in. That
// is most of the time a large filmstrip takes. Damaged data gives a null
// image; sound PNGs of other kinds than 8-bit RGB or RGBA without interlacing
// go through JUCE's own decoder.
namespace PngDecoder
{
juce::Image decode (const void* data, size_t size);

// Decodes an 8-bit RGB or RGBA PNG into the rows of an image made beforehand,
// from firstRow on: PNGs cut from one tall image decode side by side into it.
// False, with the rows in any state, if the PNG is damaged or does not fit
// the image in width, format or height.
bool decodeInto (const void* data, size_t size, const juce::Image::BitmapData& destination, int firstRow);
} // namespace PngDecoder
