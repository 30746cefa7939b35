#include "BinaryData.h"
#include "PixelTestSupport.h"
#include "artwork/Artwork.h"
#include "artwork/Filmstrip.h"
#include "plugin/PluginProcessor.h"

#include <gtest/gtest.h>

namespace
{
using Artwork::Resolution;
using PixelTest::samePixels;

juce::Image decodeWithJuce (const char* data, int size)
{
    juce::MemoryInputStream in (data, (size_t) size, false);
    return juce::ImageFileFormat::loadFrom (in);
}

// A frame of a strip decoded whole, as its own image.
juce::Image frameOf (const juce::Image& strip, int index)
{
    const auto side = strip.getWidth();
    return strip.getClippedImage ({ 0, index * side, side, side }).createCopy();
}

// Opaque frames of one colour, each with a different set of pixels changed.
juce::Image stripWithChanges (const std::vector<std::vector<juce::Point<int>>>& changedPixels, int side)
{
    juce::Image strip (juce::Image::ARGB, side, side * (int) changedPixels.size(), false);
    strip.clear (strip.getBounds(), juce::Colours::darkgrey);
    for (size_t frame = 0; frame < changedPixels.size(); ++frame)
        for (const auto& pixel : changedPixels[frame])
            strip.setPixelAt (pixel.x, (int) frame * side + pixel.y, juce::Colour (0x80, (juce::uint8) (pixel.x * 20), (juce::uint8) (pixel.y * 20), (juce::uint8) (frame * 40)));
    return strip;
}
} // namespace

// Held as patches, a frame is put back together pixel for pixel: changes at
// both ends of a row, in the middle, alone or close together, in the first
// and last rows; a frame that changes nothing, and one like an earlier one.
TEST (Filmstrip, PutsEveryFrameBackTogetherPixelForPixel)
{
    const std::vector<std::vector<juce::Point<int>>> changes {
        {},
        { { 0, 0 }, { 11, 11 } },
        { { 0, 5 }, { 11, 5 }, { 5, 5 } },
        { { 2, 3 }, { 4, 3 }, { 9, 3 } },
        {},
        { { 0, 0 }, { 11, 11 } },
    };
    const auto strip = stripWithChanges (changes, 12);
    const Filmstrip filmstrip (strip, 1);

    ASSERT_EQ (filmstrip.frameCount(), (int) changes.size());
    for (int frame = 0; frame < filmstrip.frameCount(); ++frame)
        EXPECT_TRUE (samePixels (filmstrip.frame (frame), frameOf (strip, frame))) << "frame " << frame;
}

// The frames of the shared artwork against the strips decoded whole by
// JUCE's own decoder, at both resolutions.
TEST (Filmstrip, TheArtworksFramesAreThoseOfTheStripsDecodedWhole)
{
    SorvaneProcessor holdsTheArtwork;
    struct Strip
    {
        const char* name;
        const Filmstrip& frames;
        std::vector<std::pair<const char*, int>> files;
    };

    const auto x1 = Artwork::acquire (Resolution::x1);
    const auto x2 = Artwork::acquire (Resolution::x2);
    const Strip strips[] = {
        { "knobs", x1->knobStrip.get(), { { BinaryData::knob_strip_png, BinaryData::knob_strip_pngSize } } },
        { "meters", x1->vuStrip.get(), { { BinaryData::vu_meter_png, BinaryData::vu_meter_pngSize } } },
        { "knobs 2x", x2->knobStrip.get(), { { BinaryData::knob_strip_2x_0_png, BinaryData::knob_strip_2x_0_pngSize }, { BinaryData::knob_strip_2x_1_png, BinaryData::knob_strip_2x_1_pngSize } } },
        { "meters 2x", x2->vuStrip.get(), { { BinaryData::vu_meter_2x_0_png, BinaryData::vu_meter_2x_0_pngSize }, { BinaryData::vu_meter_2x_1_png, BinaryData::vu_meter_2x_1_pngSize }, { BinaryData::vu_meter_2x_2_png, BinaryData::vu_meter_2x_2_pngSize }, { BinaryData::vu_meter_2x_3_png, BinaryData::vu_meter_2x_3_pngSize } } },
    };

    for (const auto& strip : strips)
    {
        SCOPED_TRACE (strip.name);
        int frame = 0;
        for (const auto& [data, size] : strip.files)
        {
            const auto whole = decodeWithJuce (data, size);
            for (int inFile = 0; inFile < whole.getHeight() / whole.getWidth(); ++inFile, ++frame)
                ASSERT_TRUE (samePixels (strip.frames.frame (frame), frameOf (whole, inFile))) << "frame " << frame;
        }
        EXPECT_EQ (frame, strip.frames.frameCount());
    }
}

// Frames differ only where the pointer or the needle moves: held as patches,
// a strip takes a small part of what its frames take whole.
TEST (Filmstrip, TheArtworksStripsTakeATenthOfTheirFramesWhole)
{
    SorvaneProcessor holdsTheArtwork;
    for (const auto resolution : { Resolution::x1, Resolution::x2 })
    {
        const auto artwork = Artwork::acquire (resolution);
        for (const auto* strip : { &artwork->knobStrip.get(), &artwork->vuStrip.get() })
        {
            const auto whole = (size_t) strip->frameCount() * pixelBytes (strip->frame (0));
            EXPECT_LT (strip->bytes(), whole / 10) << strip->frameSize();
        }
    }
}

// Drawing the same frame again shares what was put together; frames put
// together past the number kept are let go.
TEST (Filmstrip, KeepsTheLatestFramesItPutTogether)
{
    const Filmstrip filmstrip (PixelTest::colourCodedStrip (10, 8), 2);
    const auto first = filmstrip.frame (3);
    EXPECT_EQ (filmstrip.frame (3).getPixelData(), first.getPixelData());

    filmstrip.frame (4);
    const auto bytesWithTwoKept = filmstrip.bytes();
    filmstrip.frame (5);
    filmstrip.frame (6);
    EXPECT_EQ (filmstrip.bytes(), bytesWithTwoKept);
    EXPECT_NE (filmstrip.frame (3).getPixelData(), first.getPixelData());
    EXPECT_TRUE (samePixels (filmstrip.frame (3), first));
}
