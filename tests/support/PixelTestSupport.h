#pragma once

#include "TestOutput.h"
#include "gui/KstLookAndFeel.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdlib>
#include <cstring>
#include <initializer_list>

// Rendering helpers for tests that judge drawing code by its pixels.
namespace PixelTest
{
// Distinct, opaque colour per filmstrip frame, so a pixel names its frame.
inline juce::Colour frameColour (int frame)
{
    return juce::Colour ((juce::uint8) (frame * 2), (juce::uint8) (255 - frame * 2), (juce::uint8) 90);
}

inline juce::Image colourCodedStrip (int frameSize, int frames)
{
    juce::Image strip (juce::Image::ARGB, frameSize, frameSize * frames, true);
    juce::Graphics g (strip);
    for (int frame = 0; frame < frames; ++frame)
    {
        g.setColour (frameColour (frame));
        g.fillRect (0, frame * frameSize, frameSize, frameSize);
    }
    return strip;
}

// The component as its parent would paint it, on a transparent canvas.
inline juce::Image render (juce::Component& component)
{
    juce::Image image (juce::Image::ARGB, component.getWidth(), component.getHeight(), true);
    juce::Graphics g (image);
    component.paintEntireComponent (g, true);
    return image;
}

// The same size, format and pixel bytes.
inline bool samePixels (const juce::Image& a, const juce::Image& b)
{
    if (a.getFormat() != b.getFormat() || a.getBounds() != b.getBounds())
        return false;

    const juce::Image::BitmapData first (a, juce::Image::BitmapData::readOnly);
    const juce::Image::BitmapData second (b, juce::Image::BitmapData::readOnly);
    for (int y = 0; y < a.getHeight(); ++y)
        if (std::memcmp (first.getLinePointer (y), second.getLinePointer (y), (size_t) (a.getWidth() * first.pixelStride)) != 0)
            return false;
    return true;
}

inline bool isTransparent (const juce::Image& image, juce::Rectangle<int> area)
{
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (image.getPixelAt (x, y).getAlpha() != 0)
                return false;
    return true;
}

inline int countPixels (const juce::Image& image, juce::Rectangle<int> area, std::function<bool (juce::Colour)> matches)
{
    int count = 0;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            count += matches (image.getPixelAt (x, y)) ? 1 : 0;
    return count;
}

// Compares the stored, premultiplied channels, so faint colours are not
// judged by their rounding.
inline bool near (juce::Colour actual, juce::Colour expected, int tolerance)
{
    const auto a = actual.getPixelARGB(), e = expected.getPixelARGB();
    return std::abs (a.getRed() - e.getRed()) <= tolerance
           && std::abs (a.getGreen() - e.getGreen()) <= tolerance
           && std::abs (a.getBlue() - e.getBlue()) <= tolerance
           && std::abs (a.getAlpha() - e.getAlpha()) <= tolerance;
}

inline ::testing::AssertionResult colourNear (juce::Colour actual, juce::Colour expected, int tolerance)
{
    if (near (actual, expected, tolerance))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel " << actual.toDisplayString (true) << " is not within "
                                         << tolerance << " of " << expected.toDisplayString (true);
}

// Writes the images side by side, enlarged, on the editor's background
// colour into the test output folder, for a person to look at.
inline void saveForReview (const juce::String& name, std::initializer_list<juce::Image> images, int scale = 4)
{
    const auto folder = testOutputFolder();
    if (! folder)
        return;

    constexpr int gap = 8;
    int width = gap, height = 0;
    for (const auto& image : images)
    {
        width += image.getWidth() * scale + gap;
        height = juce::jmax (height, image.getHeight() * scale);
    }

    juce::Image sheet (juce::Image::RGB, width, height + 2 * gap, false);
    juce::Graphics g (sheet);
    g.fillAll (Kst::Col::bg);
    g.setImageResamplingQuality (juce::Graphics::lowResamplingQuality);
    int x = gap;
    for (const auto& image : images)
    {
        g.drawImage (image, juce::Rectangle<int> (x, gap, image.getWidth() * scale, image.getHeight() * scale).toFloat());
        x += image.getWidth() * scale + gap;
    }

    writePng (sheet, folder->getChildFile (name + ".png"));
}
} // namespace PixelTest

namespace juce
{
inline void PrintTo (const Colour& colour, std::ostream* os)
{
    *os << colour.toDisplayString (true);
}
} // namespace juce
