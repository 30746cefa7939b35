#include "artwork/Artwork.h"
#include "plugin/PluginProcessor.h"

#include <gtest/gtest.h>

// The 2x artwork is the designed artwork painted again with twice the pixels:
// the same picture when brought down to 1x, and sharper than the 1x picture
// enlarged.
namespace
{
using Artwork::Resolution;

juce::Image resized (const juce::Image& image, int width, int height)
{
    return image.rescaled (width, height, juce::Graphics::highResamplingQuality);
}

// Mean difference of all four channels, in steps of 1/255.
double meanDifference (const juce::Image& a, const juce::Image& b)
{
    double total = 0.0;
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
        {
            const auto p = a.getPixelAt (x, y), q = b.getPixelAt (x, y);
            total += std::abs (p.getRed() - q.getRed()) + std::abs (p.getGreen() - q.getGreen()) + std::abs (p.getBlue() - q.getBlue()) + std::abs (p.getAlpha() - q.getAlpha());
        }
    return total / (4.0 * a.getWidth() * a.getHeight());
}

// How sharp a picture is: the energy of the brightness steps between
// neighbours, which blurring an edge over more pixels lowers.
double sharpness (const juce::Image& image)
{
    double total = 0.0;
    for (int y = 1; y < image.getHeight(); ++y)
        for (int x = 1; x < image.getWidth(); ++x)
        {
            const auto here = image.getPixelAt (x, y).getPerceivedBrightness();
            const auto across = here - image.getPixelAt (x - 1, y).getPerceivedBrightness();
            const auto down = here - image.getPixelAt (x, y - 1).getPerceivedBrightness();
            total += across * across + down * down;
        }
    return total;
}

struct Picture
{
    const char* name;
    juce::Image designed, twice;
};

std::vector<Picture> picturesToCompare()
{
    SorvaneProcessor holdsTheArtwork;
    const auto x1 = Artwork::acquire (Resolution::x1);
    const auto x2 = Artwork::acquire (Resolution::x2);
    std::vector<Picture> pictures;

    for (const auto frame : { 0, 64, 127 })
    {
        pictures.push_back ({ "knob frame", x1->knobStrip.get().frame (frame), x2->knobStrip.get().frame (frame) });
        pictures.push_back ({ "VU frame", x1->vuStrip.get().frame (frame), x2->vuStrip.get().frame (frame) });
    }

    pictures.push_back ({ "badge logo", x1->badgeLogo.get(), x2->badgeLogo.get() });
    pictures.push_back ({ "wordmark", x1->makerLogo.get(), x2->makerLogo.get() });
    pictures.push_back ({ "panel", x1->panel.get(), x2->panel.get() });
    return pictures;
}

const std::vector<Picture>& pictures()
{
    static const auto all = picturesToCompare();
    return all;
}
} // namespace

TEST (TwiceTheArtwork, EveryPictureIsTheDesignedOneWithTwiceThePixels)
{
    for (const auto& picture : pictures())
    {
        SCOPED_TRACE (picture.name);
        const auto w = picture.designed.getWidth(), h = picture.designed.getHeight();
        ASSERT_EQ (picture.twice.getBounds(), juce::Rectangle<int> (2 * w, 2 * h));

        // Brought down to 1x it is the designed picture, up to soft edges.
        EXPECT_LT (meanDifference (resized (picture.twice, w, h), picture.designed), 4.0);
        // It is sharper than the 1x picture enlarged.
        const auto enlarged = sharpness (resized (picture.designed, 2 * w, 2 * h));
        EXPECT_GT (sharpness (picture.twice), 1.2 * enlarged) << sharpness (picture.twice) / enlarged;
    }
}

TEST (TwiceTheArtwork, TakesAtMostFourTimesTheMemory)
{
    SorvaneProcessor holdsTheArtwork;
    EXPECT_LE (Artwork::acquire (Resolution::x2)->decodedBytes(), 4 * Artwork::acquire (Resolution::x1)->decodedBytes());
}
