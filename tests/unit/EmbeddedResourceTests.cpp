/*
 * Checks the pictures compiled into BinaryData against tables written out here, so a wrong,
 * missing or reordered resource shows up as a failing test. One table drives the parameterised
 * picture tests, where JUCE's decoder supplies the pixels that PngDecoder must match; the same
 * table plus the filmstrip names must equal the generator's resource list. Two further tests feed
 * PngDecoder damaged, unusual and unsuitable data, and the last two suites look resources up by
 * good and bad names. The tests share nothing but constant data, so they can run in any order.
 */
#include "BinaryData.h"
#include "PixelTestSupport.h"
#include "artwork/PngDecoder.h"

#include <gtest/gtest.h>
#include <juce_graphics/juce_graphics.h>

#include <cstring>
#include <iterator>

namespace
{
// One row of expectations. The pointers refer to the arrays in BinaryData, so copying a row into a
// test parameter copies no picture.
struct EmbeddedImage
{
    const char* fileName;
    const char* data;
    int size;
    int width, height;
    bool hasAlpha;
    int frames; // square frames stacked vertically; 0 for a single picture
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// EmbeddedImage. Without it a failing case would be printed as raw bytes.
void PrintTo (const EmbeddedImage& image, std::ostream* os)
{
    *os << image.fileName;
}

// In the order the generator lists them: the five designed images, then the 2x ones.
const EmbeddedImage embeddedImages[] = {
    { "logo_kst.png", BinaryData::logo_kst_png, BinaryData::logo_kst_pngSize, 320, 251, true, 0 },
    { "logo_kestrune.png", BinaryData::logo_kestrune_png, BinaryData::logo_kestrune_pngSize, 700, 108, true, 0 },
    { "panel_metal.png", BinaryData::panel_metal_png, BinaryData::panel_metal_pngSize, 1344, 768, false, 0 },
    { "knob_strip.png", BinaryData::knob_strip_png, BinaryData::knob_strip_pngSize, 150, 19200, true, 128 },
    { "vu_meter.png", BinaryData::vu_meter_png, BinaryData::vu_meter_pngSize, 220, 28160, true, 128 },
    // Twice the size; the filmstrips at twice the size follow, in a form of their own.
    { "logo_kst_2x.png", BinaryData::logo_kst_2x_png, BinaryData::logo_kst_2x_pngSize, 640, 502, true, 0 },
    { "logo_kestrune_2x.png", BinaryData::logo_kestrune_2x_png, BinaryData::logo_kestrune_2x_pngSize, 1400, 216, true, 0 },
    { "panel_metal_2x.png", BinaryData::panel_metal_2x_png, BinaryData::panel_metal_2x_pngSize, 2688, 1536, false, 0 },
};

// Names only: these two take part in the check of the resource list, not in the decoding tests
// above it.
const char* const embeddedFilmstrips[] = { "knob_strip_2x.frames", "vu_meter_2x.frames" };

// Decoded the way the editor decodes it: from memory, without copying the data.
juce::Image decode (const char* data, int size)
{
    juce::MemoryInputStream in (data, (size_t) size, false);
    // Picks the format from the stream's content. Data it cannot read gives a null image, which
    // callers must test with isValid().
    return juce::ImageFileFormat::loadFrom (in);
}

int countPixelsWithAlpha (const juce::Image& image, juce::Rectangle<int> area, juce::uint8 alpha)
{
    // Maps only the given area, so (0, 0) below is the area's top left corner. The area must lie
    // within the image.
    const juce::Image::BitmapData pixels (image, area.getX(), area.getY(), area.getWidth(), area.getHeight());
    int count = 0;
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x)
            count += pixels.getPixelColour (x, y).getAlpha() == alpha ? 1 : 0;
    return count;
}

class EmbeddedImages : public ::testing::TestWithParam<EmbeddedImage>
{
};

TEST_P (EmbeddedImages, DecodeAtTheirSizeWithTheirAlpha)
{
    const auto& expected = GetParam();
    const auto image = decode (expected.data, expected.size);

    // Stops here on a null image, so the checks below have real pixels to read and the modulo a
    // width other than zero.
    ASSERT_TRUE (image.isValid());
    EXPECT_EQ (image.getWidth(), expected.width);
    EXPECT_EQ (image.getHeight(), expected.height);
    EXPECT_EQ (image.hasAlphaChannel(), expected.hasAlpha);

    if (expected.frames > 0)
    {
        // The division alone would hide a partial frame: at 150 wide, heights of 19200 and 19250
        // both give 128.
        EXPECT_EQ (image.getHeight() % image.getWidth(), 0);
        EXPECT_EQ (image.getHeight() / image.getWidth(), expected.frames);
    }

    if (expected.hasAlpha)
    {
        // Round knobs, round meters and logos on the panel: the corners must
        // let the background through, and the artwork itself must be solid.
        const auto firstPicture = image.getBounds().withHeight (expected.frames > 0 ? expected.width : expected.height);
        EXPECT_EQ (image.getPixelAt (0, 0).getAlpha(), 0);
        // More than a tenth of the first picture must be fully transparent: for a 150 x 150 frame,
        // over 2250 of 22500 pixels. Half-transparent edge pixels count neither here nor below.
        EXPECT_GT (countPixelsWithAlpha (image, firstPicture, 0), firstPicture.getWidth() * firstPicture.getHeight() / 10);
        EXPECT_GT (countPixelsWithAlpha (image, firstPicture, 255), firstPicture.getWidth() * firstPicture.getHeight() / 10);
    }
}

using PixelTest::samePixels;

TEST_P (EmbeddedImages, TheEditorsDecoderGivesJucesPixels)
{
    const auto& embedded = GetParam();
    const auto ours = PngDecoder::decode (embedded.data, (size_t) embedded.size);

    // Comes first so that an empty result fails by itself and is never compared.
    ASSERT_TRUE (ours.isValid());
    EXPECT_TRUE (samePixels (ours, decode (embedded.data, embedded.size)));
}

// GoogleTest allows only letters, digits and underscores in these names, and each must be unique:
// logo_kst.png becomes logo_kst_png.
INSTANTIATE_TEST_SUITE_P (AtBothSizes,
                          EmbeddedImages,
                          ::testing::ValuesIn (embeddedImages),
                          [] (const auto& testParam)
                          { return juce::String (testParam.param.fileName).replaceCharacter ('.', '_').toStdString(); });

TEST (EmbeddedImageList, NamesTheImagesInTheirOrder)
{
    std::vector<const char*> fileNames;
    for (const auto& image : embeddedImages)
        fileNames.push_back (image.fileName);
    fileNames.insert (fileNames.end(), std::begin (embeddedFilmstrips), std::end (embeddedFilmstrips));
    // Must be fatal: the loop runs to the generator's count and would read past the end of
    // fileNames if that were larger.
    ASSERT_EQ (BinaryData::namedResourceListSize, (int) fileNames.size());

    for (int i = 0; i < BinaryData::namedResourceListSize; ++i)
    {
        // The generator's identifier is the file name with its dot replaced: knob_strip_2x.frames
        // gives knob_strip_2x_frames.
        const auto identifier = juce::String (fileNames[(size_t) i]).replaceCharacter ('.', '_');
        EXPECT_EQ (juce::String (BinaryData::namedResourceList[i]), identifier) << "entry " << i;
        EXPECT_STREQ (BinaryData::originalFilenames[i], fileNames[(size_t) i]) << "entry " << i;
    }
}

// A PNG that is cut short, damaged or not a PNG at all decodes to nothing,
// quietly; other kinds of PNG decode as JUCE decodes them.
TEST (PngDecoder, RefusesDamagedDataAndHandsOtherKindsToJuce)
{
    const juce::MemoryBlock logo (BinaryData::logo_kst_png, (size_t) BinaryData::logo_kst_pngSize);

    // Only the length is cut; the rest of the logo still lies behind it in memory.
    EXPECT_FALSE (PngDecoder::decode (logo.getData(), logo.getSize() / 2).isValid()) << "cut in half";
    // The signature takes 8 bytes and the header chunk 25, so 40 bytes end 7 bytes into the next
    // chunk.
    EXPECT_FALSE (PngDecoder::decode (logo.getData(), 40).isValid()) << "header only";
    EXPECT_FALSE (PngDecoder::decode ("not a picture at all", 20).isValid());
    EXPECT_FALSE (PngDecoder::decode (nullptr, 0).isValid());

    // 8-bit greyscale, 7 x 5, black with one white pixel at (3, 2). JUCE's
    // writer cannot make one: it writes every image with alpha as RGBA.
    // One line a chunk: signature, header, pixels, end.
    const char grey[] = "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a"
                        "\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x07\x00\x00\x00\x05\x08\x00\x00\x00\x00\xac\xf1\xa9\x04"
                        "\x00\x00\x00\x0f\x49\x44\x41\x54\x78\xda\x63\x60\xc0\x04\xff\xb1\x88\x01\x00\x14\x14\x01\x00\x4c\xa4\xdc\x92"
                        "\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82";
    // The four lines hold 8 + 25 + 27 + 12 = 72 bytes. strlen would not do, as it stops at the
    // first zero byte, right after the signature.
    const auto size = sizeof (grey) - 1; // less the literal's closing zero
    const auto viaJuce = decode (grey, (int) size);
    // Proves that the bytes above are a readable picture. Otherwise two decoders that both gave
    // nothing might seem to agree.
    ASSERT_EQ (viaJuce.getPixelAt (3, 2), juce::Colours::white);
    EXPECT_TRUE (samePixels (PngDecoder::decode (grey, size), viaJuce));
}

// A strip decodes a frame at a time, each frame as the whole decode has it;
// what is not a strip of frames with alpha is refused.
TEST (PngDecoder, DecodesAStripAFrameAtATimeAndRefusesWhatIsNoStrip)
{
    const auto* strip = BinaryData::knob_strip_png;
    const auto size = (size_t) BinaryData::knob_strip_pngSize;
    const auto whole = PngDecoder::decode (strip, size);

    int frames = 0;
    auto same = true;
    // Frame n is compared with rows 150 * n onwards of the whole picture, so frame 2 starts at row
    // 300. After a mismatch the short circuit skips frames++ as well, which leaves frames at the
    // number of the first differing frame, counted from 1.
    ASSERT_TRUE (PngDecoder::decodeFrames (strip, size, [&] (const juce::Image& frame)
                                           { same = same && samePixels (frame, whole.getClippedImage ({ 0, 150 * frames++, 150, 150 }).createCopy()); }));
    // 19200 rows / 150 per frame.
    EXPECT_EQ (frames, 128);
    EXPECT_TRUE (same);

    // Only the return value counts. Frames handed out before the decoder gives up are dropped, so
    // they do not make a refusal fail.
    const auto refused = [] (const char* data, size_t bytes)
    { return ! PngDecoder::decodeFrames (data, bytes, [] (const juce::Image&) {}); };
    EXPECT_TRUE (refused (strip, size / 2)) << "cut in half";
    EXPECT_TRUE (refused (nullptr, 0));
    EXPECT_TRUE (refused (BinaryData::logo_kst_png, (size_t) BinaryData::logo_kst_pngSize)) << "not square frames";
    EXPECT_TRUE (refused (BinaryData::panel_metal_png, (size_t) BinaryData::panel_metal_pngSize)) << "no alpha";
}

// A null expectedData with size 0 stands for a name that must not be found. The name itself may be
// null.
struct NamedResourceCase
{
    const char* name;
    const char* expectedData;
    int expectedSize;
};

void PrintTo (const NamedResourceCase& c, std::ostream* os)
{
    // Streaming a null char pointer is undefined, so null is spelt out. The quotes make an empty
    // name and a trailing space visible.
    if (c.name == nullptr)
        *os << "null";
    else
        *os << '"' << c.name << '"';
}

class NamedResourceLookup : public ::testing::TestWithParam<NamedResourceCase>
{
};

TEST_P (NamedResourceLookup, FindsResourcesByIdentifierOnly)
{
    // Neither a real size nor the 0 expected for unknown names, so a lookup that leaves size
    // untouched fails.
    int size = -1;
    const auto* data = BinaryData::getNamedResource (GetParam().name, size);

    // Compares addresses, not contents: the lookup must return the very array in BinaryData.
    EXPECT_EQ (data, GetParam().expectedData);
    EXPECT_EQ (size, GetParam().expectedSize);
}

// The first five must be found, the other six must give null and 0. Three of those differ from a
// real identifier by one character: a dot, a capital and a trailing space.
INSTANTIATE_TEST_SUITE_P (
    IdentifiersFileNamesAndBadNames,
    NamedResourceLookup,
    ::testing::Values (NamedResourceCase { "logo_kst_png", BinaryData::logo_kst_png, BinaryData::logo_kst_pngSize },
                       NamedResourceCase { "logo_kestrune_png", BinaryData::logo_kestrune_png, BinaryData::logo_kestrune_pngSize },
                       NamedResourceCase { "panel_metal_png", BinaryData::panel_metal_png, BinaryData::panel_metal_pngSize },
                       NamedResourceCase { "knob_strip_png", BinaryData::knob_strip_png, BinaryData::knob_strip_pngSize },
                       NamedResourceCase { "vu_meter_png", BinaryData::vu_meter_png, BinaryData::vu_meter_pngSize },
                       NamedResourceCase { "panel_metal.png", nullptr, 0 },
                       NamedResourceCase { "Panel_metal_png", nullptr, 0 },
                       NamedResourceCase { "panel_metal_png ", nullptr, 0 },
                       NamedResourceCase { "unknown_png", nullptr, 0 },
                       NamedResourceCase { "", nullptr, 0 },
                       NamedResourceCase { nullptr, nullptr, 0 }));

// A null expectedFileName means the identifier is unknown. The identifier must not be null,
// because PrintTo streams it unchecked.
struct OriginalFilenameCase
{
    const char* identifier;
    const char* expectedFileName;
};

void PrintTo (const OriginalFilenameCase& c, std::ostream* os)
{
    *os << "\"" << c.identifier << "\"";
}

class OriginalFilenameLookup : public ::testing::TestWithParam<OriginalFilenameCase>
{
};

TEST_P (OriginalFilenameLookup, MapsIdentifiersToFileNames)
{
    const auto* fileName = BinaryData::getNamedResourceOriginalFilename (GetParam().identifier);

    // Unlike the data pointers above, names are compared by content, so the returned string may
    // live anywhere.
    if (GetParam().expectedFileName == nullptr)
        EXPECT_EQ (fileName, nullptr);
    else
        EXPECT_STREQ (fileName, GetParam().expectedFileName);
}

// The lookup goes one way only: knob_strip_png gives knob_strip.png, but the file name itself is
// no identifier and gives null.
INSTANTIATE_TEST_SUITE_P (IdentifiersAndUnknownNames,
                          OriginalFilenameLookup,
                          ::testing::Values (OriginalFilenameCase { "knob_strip_png", "knob_strip.png" },
                                             OriginalFilenameCase { "logo_kst_png", "logo_kst.png" },
                                             OriginalFilenameCase { "vu_meter_png", "vu_meter.png" },
                                             OriginalFilenameCase { "knob_strip.png", nullptr },
                                             OriginalFilenameCase { "unknown_png", nullptr },
                                             OriginalFilenameCase { "", nullptr }));
} // namespace
