/*
 * Checks that a marked PNG strip can be cut into bands which decode separately to the same pixels
 * as the whole. The marks sit in a chunk of the file itself; cut reads them and returns one PNG
 * per band, or nothing if they do not hold. Damaged copies of the VU strip show which errors cut
 * notices by itself and which come to light only in decoding.
 */
#include "BinaryData.h"
#include "PixelTestSupport.h"
#include "artwork/PngDecoder.h"
#include "artwork/PngRestartPoints.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace
{
using PixelTest::samePixels;

// The bands' frames decoded one after the other into one image, as the
// editor decodes them; null if one fails.
juce::Image decodeBands (const std::vector<juce::MemoryBlock>& bands, int width, int height)
{
    juce::Image strip (juce::Image::ARGB, width, height, true);
    juce::Graphics g (strip);
    // Runs on across the bands: the callback holds it by reference and moves it down by each
    // frame's height, so the bands have to be decoded in order.
    int firstRow = 0;
    for (const auto& band : bands)
    {
        const auto decoded = PngDecoder::decodeFrames (band.getData(), band.getSize(), [&] (const juce::Image& frame)
                                                       {
                                                           g.drawImageAt (frame, 0, firstRow);
                                                           firstRow += frame.getHeight(); });
        if (! decoded)
            return {};
    }
    // Bands that decode without error but do not add up to the full height also give a null image.
    return firstRow == height ? strip : juce::Image();
}

struct MarkedStrip
{
    const char* name;
    const char* data;
    int size;
    size_t bands;
};

void PrintTo (const MarkedStrip& strip, std::ostream* os)
{
    *os << strip.name;
}

class MarkedStrips : public ::testing::TestWithParam<MarkedStrip>
{
};

// A copy of the VU strip with its marks, to damage.
struct MarkedCopy
{
    // The bytes are copied, so damage done here does not reach the embedded data that other tests
    // read.
    juce::MemoryBlock bytes { BinaryData::vu_meter_png, (size_t) BinaryData::vu_meter_pngSize };

    // The 32-bit value at this index of the marks: 0 the count, then each
    // band's first row and data start.
    char* mark (int index)
    {
        auto* data = static_cast<char*> (bytes.getData());
        const auto* type = PngRestartPoints::chunkType;
        return std::search (data, data + bytes.getSize(), type, type + 4) + 4 + 4 * index;
    }

    juce::uint32 markAt (int index) { return juce::ByteOrder::bigEndianInt (mark (index)); }

    // Writes the value in PNG's big-endian order and leaves the chunk's checksum as it was. That
    // alone does not make cut refuse the copy, as the last test shows.
    void setMark (int index, juce::uint32 value)
    {
        const auto bigEndian = juce::ByteOrder::swapIfLittleEndian (value);
        std::memcpy (mark (index), &bigEndian, 4);
    }

    std::vector<juce::MemoryBlock> cut() const { return PngRestartPoints::cut (bytes.getData(), bytes.getSize()); }
};
} // namespace

TEST_P (MarkedStrips, DecodeInBandsToThePixelsOfTheWholeStrip)
{
    const auto& strip = GetParam();
    const auto whole = PngDecoder::decode (strip.data, (size_t) strip.size);
    const auto bands = PngRestartPoints::cut (strip.data, (size_t) strip.size);

    ASSERT_EQ (bands.size(), strip.bands);
    EXPECT_TRUE (samePixels (decodeBands (bands, whole.getWidth(), whole.getHeight()), whole));
    // Frames are square and as wide as the strip, so a band of whole frames has a height that
    // divides by the width with nothing left over.
    for (const auto& band : bands)
        EXPECT_EQ (PngDecoder::decode (band.getData(), band.getSize()).getHeight() % whole.getWidth(), 0) << "bands of whole frames";
}

INSTANTIATE_TEST_SUITE_P (Designed,
                          MarkedStrips,
                          ::testing::Values (MarkedStrip { "knob_strip", BinaryData::knob_strip_png, BinaryData::knob_strip_pngSize, 2 },
                                             MarkedStrip { "vu_meter", BinaryData::vu_meter_png, BinaryData::vu_meter_pngSize, 4 }),
                          [] (const auto& test)
                          { return std::string (test.param.name); });

TEST (PngRestartPoints, CutsNothingWhereNothingIsMarkedOrTheMarksDoNotHold)
{
    EXPECT_TRUE (PngRestartPoints::cut (BinaryData::panel_metal_png, (size_t) BinaryData::panel_metal_pngSize).empty()) << "unmarked";
    // A null pointer must be refused whatever size comes with it.
    EXPECT_TRUE (PngRestartPoints::cut (nullptr, 100).empty());
    EXPECT_TRUE (PngRestartPoints::cut (BinaryData::vu_meter_png, (size_t) BinaryData::vu_meter_pngSize / 2).empty()) << "cut short";
    EXPECT_TRUE (PngRestartPoints::cut (BinaryData::vu_meter_png, 60).empty()) << "only the header";

    struct Damage
    {
        const char* what;
        int index;
        juce::uint32 value;
    };
    // Each value breaks one rule for a strip of four bands, 220 wide and 28160 high. The first
    // band must start at row 0, so 220, one frame down, is wrong. Rows end at 28159, so a band
    // cannot start at 28160.
    const Damage damages[] = {
        { "a count the chunk does not hold", 0, 5 },
        { "a single band", 0, 1 },
        { "a first band after the first row", 1, 220 },
        { "a band starting above the one before", 3, 0 },
        { "a band starting below the last row", 7, 28160 },
        { "data starting past the image data", 8, 0x7fffffff },
    };
    for (const auto& damage : damages)
    {
        // Each round starts from a fresh copy, so that one kind of damage is tested at a time.
        MarkedCopy copy;
        copy.setMark (damage.index, damage.value);
        EXPECT_TRUE (copy.cut().empty()) << damage.what;
    }
}

TEST (PngRestartPoints, ABandCutWhereItsDataDoesNotStartAfreshFailsToDecode)
{
    // One byte off, the band's data no longer starts at a block of its own.
    MarkedCopy copy;
    // Index 4 is the data start of the second band. Moved by one byte it is still in order and
    // within the data, so cut returns four bands and only decoding fails.
    copy.setMark (4, copy.markAt (4) + 1);

    const auto bands = copy.cut();
    ASSERT_EQ (bands.size(), 4u);
    EXPECT_FALSE (decodeBands (bands, 220, 28160).isValid());
}
