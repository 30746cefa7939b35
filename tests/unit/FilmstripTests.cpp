#include "BinaryData.h"
#include "PixelTestSupport.h"
#include "artwork/Artwork.h"
#include "artwork/Filmstrip.h"
#include "artwork/FilmstripFile.h"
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

bool sameFrames (const Filmstrip& a, const Filmstrip& b)
{
    auto same = a.frameCount() == b.frameCount() && a.frameSize() == b.frameSize();
    for (int frame = 0; same && frame < a.frameCount(); ++frame)
        same = samePixels (a.frame (frame), b.frame (frame));
    return same;
}

// The designed frames of the shared artwork against the strips decoded whole
// by JUCE's own decoder.
TEST (Filmstrip, TheArtworksFramesAreThoseOfTheStripsDecodedWhole)
{
    SorvaneProcessor holdsTheArtwork;
    const auto x1 = Artwork::acquire (Resolution::x1);
    const std::tuple<const char*, const Filmstrip&, const char*, int> strips[] = {
        { "knobs", x1->knobStrip.get(), BinaryData::knob_strip_png, BinaryData::knob_strip_pngSize },
        { "meters", x1->vuStrip.get(), BinaryData::vu_meter_png, BinaryData::vu_meter_pngSize },
    };

    for (const auto& [name, frames, data, size] : strips)
        EXPECT_TRUE (sameFrames (frames, Filmstrip (decodeWithJuce (data, size)))) << name;
}

// Written in the embedded form and read back, every frame is as it was.
TEST (FilmstripFile, ReadsBackEveryFrameItWrote)
{
    SorvaneProcessor holdsTheArtwork;
    const auto x1 = Artwork::acquire (Resolution::x1);
    const Filmstrip fixture (stripWithChanges ({ {}, { { 0, 0 }, { 11, 11 } }, { { 5, 5 } } }, 12));

    for (const auto* strip : { &fixture, &x1->knobStrip.get(), &x1->vuStrip.get() })
    {
        const auto file = FilmstripFile::write (*strip);
        EXPECT_EQ (FilmstripFile::frameSizeAndCount (file.getData(), file.getSize()), std::pair (strip->frameSize(), strip->frameCount()));
        EXPECT_TRUE (sameFrames (FilmstripFile::read (file.getData(), file.getSize(), 1), *strip)) << strip->frameSize();
    }
}

TEST (FilmstripFile, RefusesWhatIsCutShortDamagedOrNoSuchFile)
{
    const auto file = FilmstripFile::write (Filmstrip (stripWithChanges ({ {}, { { 3, 3 } }, { { 7, 2 } } }, 12)));
    const auto* bytes = static_cast<const char*> (file.getData());
    const auto refused = [] (const juce::MemoryBlock& data)
    { return ! FilmstripFile::read (data.getData(), data.getSize(), 1).isValid(); };

    juce::MemoryBlock otherMagic (file), otherSize (file), hugeContent (file), lastByte (file);
    otherMagic[0] = 'X';
    otherSize[7] = 13; // frames of 13 pixels a side: the content no longer fits
    hugeContent[12] = 0x7f; // two gigabytes, more than the data can hold
    lastByte[lastByte.getSize() - 1] ^= 0x55;

    EXPECT_TRUE (refused ({ bytes, file.getSize() - 10 })) << "cut short";
    EXPECT_TRUE (refused ({ bytes, 16 })) << "header only";
    EXPECT_TRUE (refused (otherMagic));
    EXPECT_TRUE (refused (otherSize));
    EXPECT_TRUE (refused (hugeContent));
    EXPECT_TRUE (refused (lastByte)) << "checksum";
    EXPECT_FALSE (FilmstripFile::read (nullptr, 0, 1).isValid());
    EXPECT_EQ (FilmstripFile::frameSizeAndCount (otherMagic.getData(), otherMagic.getSize()), std::pair (0, 0));
}

// The filmstrips at twice the size: 128 frames, round knobs and meters
// whose corners let the background through around solid artwork.
TEST (FilmstripFile, TheEmbeddedOnesHoldTheirFramesAtTwiceTheSize)
{
    const std::tuple<const char*, const char*, int, int> files[] = {
        { "knob_strip_2x.frames", BinaryData::knob_strip_2x_frames, BinaryData::knob_strip_2x_framesSize, 300 },
        { "vu_meter_2x.frames", BinaryData::vu_meter_2x_frames, BinaryData::vu_meter_2x_framesSize, 440 },
    };

    for (const auto& [name, data, size, side] : files)
    {
        SCOPED_TRACE (name);
        const auto strip = FilmstripFile::read (data, (size_t) size, 1);
        ASSERT_EQ (strip.frameCount(), 128);
        EXPECT_EQ (strip.frameSize(), side);

        const auto first = strip.frame (0);
        int transparent = 0, opaque = 0;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
            {
                const auto alpha = first.getPixelAt (x, y).getAlpha();
                transparent += alpha == 0 ? 1 : 0;
                opaque += alpha == 255 ? 1 : 0;
            }
        EXPECT_EQ (first.getPixelAt (0, 0).getAlpha(), 0);
        EXPECT_GT (transparent, side * side / 10);
        EXPECT_GT (opaque, side * side / 10);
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
