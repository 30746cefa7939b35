/*
 * Draws the meters and the logo button into images and checks pixels, pixel counts and bounds
 * against expected colours. The common path is to build a component, give it bounds, set its
 * state, render it and read the image back. Expected positions rest on fixed sizes, 150 by 150 for
 * the VU meter, 140 by 46 for the duck meter and 41 by 32 for the button, so a change of layout
 * must be carried into the coordinates here. Parameterised cases add values outside the valid
 * range and the mix of bypass and mouse states. The last test leaves drawing aside and checks how
 * clicks pass through the meters.
 */
#include "PixelTestSupport.h"
#include "gui/DuckMeter.h"
#include "gui/KstLookAndFeel.h"
#include "gui/LogoBypassButton.h"
#include "gui/VUMeter.h"

#include <gtest/gtest.h>

using namespace PixelTest;

namespace
{
// The meter as the editor places it: frame at (10, 0, 130, 130), caption below.
constexpr int meterSize = 150;
// The frame starts at x 10 and y 0 and is 130 wide and high, so its centre is 10 + 65 = 75 across
// and 0 + 65 = 65 down.
const juce::Point<int> meterFrameCentre { 75, 65 };

struct MeterFrameCase
{
    int frameIndex;
    int expectedFrame;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct. Without it a failing case would be printed as raw bytes.
void PrintTo (const MeterFrameCase& c, std::ostream* os)
{
    *os << "frameIndex " << c.frameIndex;
}

class VUMeterFrames : public ::testing::TestWithParam<MeterFrameCase>
{
};

TEST_P (VUMeterFrames, ShowsTheFrameHeldWithinTheStrip)
{
    VUMeter meter;
    meter.setBounds (0, 0, meterSize, meterSize);
    // The strip holds 128 frames, each with a colour that tells its index, so the valid indices
    // run from 0 to 127.
    meter.setFilmstrip (Filmstrip (colourCodedStrip (20, 128)));
    meter.frameIndex = GetParam().frameIndex;

    const auto image = render (meter);

    EXPECT_EQ (image.getPixelAt (meterFrameCentre.x, meterFrameCentre.y), frameColour (GetParam().expectedFrame));
}

// The first three cases are in range and show themselves. The others are held at the nearest end:
// 300 shows frame 127 and -5 shows frame 0.
INSTANTIATE_TEST_SUITE_P (OutOfRangeIsHeld,
                          VUMeterFrames,
                          ::testing::Values (MeterFrameCase { 0, 0 },
                                             MeterFrameCase { 64, 64 },
                                             MeterFrameCase { 127, 127 },
                                             MeterFrameCase { 300, 127 },
                                             MeterFrameCase { -5, 0 }));

TEST (VUMeter, DrawsTheFrameSquareAboveItsCaptionStrip)
{
    VUMeter meter;
    meter.setBounds (0, 0, meterSize, meterSize);
    meter.setFilmstrip (Filmstrip (colourCodedStrip (20, 128)));
    meter.frameIndex = 127;
    // This render has to come before setCaption, as both images are taken from the same meter and
    // differ in the caption alone.
    const auto uncaptioned = render (meter);
    meter.setCaption ("OUT");
    const auto captioned = render (meter);
    saveForReview ("vu-meter-uncaptioned-and-captioned", { uncaptioned, captioned }, 2);

    // The frame is 130 high in a meter of 150, which leaves 20 rows for the caption. Across, the
    // 20 spare columns are split into 10 on either side, the two margins checked below.
    const juce::Rectangle<int> captionStrip (0, 130, meterSize, 20);
    EXPECT_TRUE (isTransparent (uncaptioned, captionStrip));
    EXPECT_TRUE (isTransparent (uncaptioned, { 0, 0, 10, 130 }));
    EXPECT_TRUE (isTransparent (uncaptioned, { 140, 0, 10, 130 }));
    EXPECT_EQ (uncaptioned.getPixelAt (10, 0), frameColour (127));
    // The last pixel inside the frame is 10 + 130 - 1 = 139 across and 0 + 130 - 1 = 129 down.
    // Together with (10, 0) it pins opposite corners, so a frame shifted or resized by a pixel
    // shows up.
    EXPECT_EQ (uncaptioned.getPixelAt (139, 129), frameColour (127));

    // Text edges are blended and glyph shapes depend on the font, so the test counts pixels close
    // to the caption colour and asks for a minimum instead of comparing an exact picture.
    const auto captionPixels = countPixels (captioned, captionStrip, [] (juce::Colour c)
                                            { return near (c, Kst::Col::metalLight, 8); });
    EXPECT_GT (captionPixels, 20);
}

// In every frame, columns of one black pixel and two white ones in turn:
// strokes finer than a screen pixel when the frame is drawn at a third of
// its size, like the figures on a VU scale drawn small.
juce::Image finelyStripedStrip (int frameSize, int frames)
{
    // The image is created without clearing, which is fine because the loops write every pixel.
    juce::Image strip (juce::Image::ARGB, frameSize, frameSize * frames, false);
    for (int y = 0; y < strip.getHeight(); ++y)
        for (int x = 0; x < frameSize; ++x)
            strip.setPixelAt (x, y, x % 3 == 0 ? juce::Colours::black : juce::Colours::white);
    return strip;
}

struct ShrinkCase
{
    const char* zoom;
    float scale;
    // At 75 % the side is 130 * 0.75 = 97.5 pixels, taken as 98, so the frame is 3 * 98 = 294. The
    // factor of three makes each screen pixel cover one black column and two white ones.
    int frameSize; // three times the frame's side on the screen
};

void PrintTo (const ShrinkCase& c, std::ostream* os)
{
    *os << c.zoom << " %";
}

class VUMeterDrawnSmaller : public ::testing::TestWithParam<ShrinkCase>
{
};

// Every screen pixel shows the average of the frame's pixels it covers, a
// third black: an even grey, where a lookup of the pixels nearest each
// sample skips strokes and leaves bands of dark and light.
TEST_P (VUMeterDrawnSmaller, EachScreenPixelIsTheAverageOfWhatItCovers)
{
    const auto& c = GetParam();
    VUMeter meter;
    meter.setBounds (0, 0, meterSize, meterSize);
    meter.setFilmstrip (Filmstrip (finelyStripedStrip (c.frameSize, 2)));

    const auto size = juce::roundToInt ((float) meterSize * c.scale);
    // The image starts transparent, so a pixel the meter fails to paint has red 0 and counts as
    // uneven below.
    juce::Image image (juce::Image::ARGB, size, size, true);
    {
        // The inner scope ends the graphics context before the image is read, so that all drawing
        // has reached it.
        juce::Graphics g (image);
        // The zoom is applied to the context and not to the bounds: the meter still lays itself
        // out at 150 by 150, as it would in a scaled window.
        g.addTransform (juce::AffineTransform::scale (c.scale));
        meter.paintEntireComponent (g, true);
    }
    saveForReview (juce::String ("vu-meter-striped-at-") + c.zoom, { image }, 2);

    // Inside the frame's square (10, 0, 130, 130), off its edges.
    const auto inside = (juce::Rectangle<float> (12.0f, 2.0f, 126.0f, 126.0f) * c.scale).toNearestInt();
    // One black and two white columns average to (0 + 255 + 255) / 3 = 170. Red alone is enough,
    // since the strip is grey throughout, and 3 levels are allowed for rounding.
    const auto uneven = countPixels (image, inside, [] (juce::Colour pixel)
                                     { return std::abs (pixel.getRed() - 170) > 3; });
    EXPECT_EQ (uneven, 0) << "of " << inside.getWidth() * inside.getHeight();
}

// The suffix function makes names such as at75 from the zoom text, because GoogleTest does not
// accept a percent sign or a space in a test name.
INSTANTIATE_TEST_SUITE_P (
    Zooms,
    VUMeterDrawnSmaller,
    ::testing::Values (ShrinkCase { "75", 0.75f, 3 * 98 },
                       ShrinkCase { "100", 1.0f, 3 * 130 },
                       ShrinkCase { "150", 1.5f, 3 * 195 },
                       ShrinkCase { "200", 2.0f, 3 * 260 }),
    [] (const auto& testInfo)
    { return std::string ("at") + testInfo.param.zoom; });

struct DuckCase
{
    int litSegments;
    // How many segments must be lit once litSegments is held between 0 and 14.
    int expectedLit;
};

void PrintTo (const DuckCase& c, std::ostream* os)
{
    *os << "litSegments " << c.litSegments;
}

class DuckMeterSegments : public ::testing::TestWithParam<DuckCase>
{
};

TEST_P (DuckMeterSegments, LightsFromGoldTowardBrightGoldAndLeavesTheRestDim)
{
    DuckMeter meter;
    // A width of 140 gives each of the 14 segments a pitch of 10 pixels, on which the sample
    // columns below depend.
    meter.setBounds (0, 0, 140, 46);
    meter.litSegments = GetParam().litSegments;

    const auto image = render (meter);
    saveForReview ("duck-meter-" + juce::String (GetParam().litSegments), { image });

    // Unlit segments are still drawn, faintly, so the test expects this colour there and not full
    // transparency.
    const auto dim = Kst::Col::metalDark.withAlpha (0.15f);
    for (int i = 0; i < DuckMeter::segmentCount; ++i)
    {
        // The blend divides by 14 and not by 13: segment 7 is halfway to the bright gold, and the
        // last one, 13, stops at 13/14 of the way.
        const auto lit = Kst::Col::gold.interpolatedWith (Kst::Col::goldBright, (float) i / 14.0f);
        const auto expected = i < GetParam().expectedLit ? lit : dim;
        // The sample is the middle of the segment: segment 3 is read at column 3 * 10 + 5 = 35.
        // Row 13 is halfway down the 26 rows above the caption.
        EXPECT_TRUE (colourNear (image.getPixelAt (i * 10 + 5, 13), expected, 1)) << "segment " << i;
    }

    const auto captionPixels = countPixels (image, { 0, 26, 140, 20 }, [] (juce::Colour c)
                                            { return near (c, Kst::Col::metalLight, 8); });
    EXPECT_GT (captionPixels, 20);
}

INSTANTIATE_TEST_SUITE_P (SegmentCounts,
                          DuckMeterSegments,
                          ::testing::Values (DuckCase { 7, 7 }, DuckCase { 0, 0 }, DuckCase { 14, 14 }, DuckCase { 20, 14 }, DuckCase { -3, 0 }));

TEST (DuckMeter, GlowsOnlyAroundLitSegments)
{
    DuckMeter meter;
    meter.setBounds (0, 0, 140, 46);
    // Segments 0 to 6 are lit, so the gap sampled at column 30 has lit neighbours and the one at
    // column 100 has unlit ones.
    meter.litSegments = 7;

    const auto image = render (meter);

    // Column 30 is the gap between segments 2 and 3, column 100 between 9 and 10.
    EXPECT_GT (image.getPixelAt (30, 13).getAlpha(), 0);
    EXPECT_EQ (image.getPixelAt (100, 13).getAlpha(), 0);
}

// A 320 × 251 emblem (the real one's shape) that is an opaque white frame
// around a transparent middle, so the glow behind it shows through.
juce::Image framedEmblem()
{
    juce::Image emblem (juce::Image::ARGB, 320, 251, false);
    emblem.clear (emblem.getBounds(), juce::Colours::white);
    // Clearing with no colour given makes the area transparent. The frame left is 40 pixels thick,
    // about 5 pixels once the emblem is drawn 41 wide, so (20, 3) falls on the top bar and (20,
    // 16) in the hole.
    emblem.clear (emblem.getBounds().reduced (40));
    return emblem;
}

// Sets the toggle and mouse state by hand, so a hovered or pressed button can be drawn without
// real mouse events. A toggle that is on stands for bypassed.
juce::Image renderLogoButton (const juce::Image& emblem, bool bypassed, juce::Button::ButtonState state)
{
    LogoBypassButton button;
    button.setBounds (0, 0, 41, 32);
    button.setLogoImage (emblem);
    button.setToggleState (bypassed, juce::dontSendNotification);
    button.setState (state);
    return render (button);
}

// Picks out the yellow tag letters. The blue limit rejects the white emblem, the green limit the
// red glow, and the alpha limit a glow on its own, which reaches at most half strength, about 128.
bool isTagText (juce::Colour c)
{
    return c.getAlpha() > 180 && c.getRed() > 180 && c.getGreen() > 150 && c.getBlue() < 90;
}

struct LogoCase
{
    const char* name;
    bool bypassed;
    juce::Button::ButtonState state;
    // From here on the fields are expected results, while the two above are what the button is
    // given.
    juce::Colour glowBase;
    float glowAlpha;
    float logoOpacity;
};

void PrintTo (const LogoCase& c, std::ostream* os)
{
    *os << c.name;
}

class LogoBypassButtonStates : public ::testing::TestWithParam<LogoCase>
{
};

TEST_P (LogoBypassButtonStates, GlowOpacityAndTagFollowTheState)
{
    const auto& expected = GetParam();
    const auto image = renderLogoButton (framedEmblem(), expected.bypassed, expected.state);
    // The emblem here is valid but fully transparent, so the glow is drawn alone. A null image
    // would not do, since a button without an emblem draws nothing.
    const auto glowOnly = renderLogoButton (juce::Image (juce::Image::ARGB, 320, 251, true), expected.bypassed, expected.state);
    saveForReview (juce::String ("logo-button-") + expected.name, { image });

    // The middle of the emblem is clear, so its centre shows the glow at full strength.
    EXPECT_TRUE (colourNear (image.getPixelAt (20, 16), expected.glowBase.withAlpha (expected.glowAlpha), 3));

    // On the emblem's top bar the logo lies over the glow at its opacity.
    const auto logoOverGlow = glowOnly.getPixelAt (20, 3).overlaidWith (juce::Colours::white.withAlpha (expected.logoOpacity));
    EXPECT_TRUE (colourNear (image.getPixelAt (20, 3), logoOverGlow, 4));

    // The tag lies in the lowest 11 rows, 21 to 31. Its exact shape is left open, but an active
    // button must not show a single pixel of it.
    const auto tagTextPixels = countPixels (image, { 0, 21, 41, 11 }, isTagText);
    if (expected.bypassed)
        EXPECT_GT (tagTextPixels, 15);
    else
        EXPECT_EQ (tagTextPixels, 0);
}

const juce::Colour bypassRed { 0xffcc2222 };

// Hovering and pressing both raise the glow to 0.5 whatever the bypass state, while the logo's
// opacity follows bypass alone. Hyphens are removed from the names because GoogleTest does not
// accept them in test names.
INSTANTIATE_TEST_SUITE_P (
    BypassAndMouse,
    LogoBypassButtonStates,
    ::testing::Values (LogoCase { "active", false, juce::Button::buttonNormal, Kst::Col::goldBright, 0.32f, 1.0f },
                       LogoCase { "active-hover", false, juce::Button::buttonOver, Kst::Col::goldBright, 0.5f, 1.0f },
                       LogoCase { "active-down", false, juce::Button::buttonDown, Kst::Col::goldBright, 0.5f, 1.0f },
                       LogoCase { "bypassed", true, juce::Button::buttonNormal, bypassRed, 0.18f, 0.35f },
                       LogoCase { "bypassed-hover", true, juce::Button::buttonOver, bypassRed, 0.5f, 0.35f },
                       LogoCase { "bypassed-down", true, juce::Button::buttonDown, bypassRed, 0.5f, 0.35f }),
    [] (const auto& testInfo)
    { return juce::String (testInfo.param.name).removeCharacters ("-").toStdString(); });

// Grows a rectangle around each pixel that is more than half opaque and has high blue, which
// leaves out the gold and red glows. The result is empty if no pixel matches.
juce::Rectangle<int> opaqueWhiteBounds (const juce::Image& image)
{
    juce::Rectangle<int> bounds;
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (const auto c = image.getPixelAt (x, y); c.getAlpha() > 128 && c.getBlue() > 128)
                bounds = bounds.isEmpty() ? juce::Rectangle<int> (x, y, 1, 1) : bounds.getUnion ({ x, y, 1, 1 });
    return bounds;
}

TEST (LogoBypassButton, PressingShrinksTheLogoByOnePixelOnEverySide)
{
    // Hovered is the state to compare with, as it has the same glow as pressed and so differs in
    // the logo's size alone.
    const auto hovered = opaqueWhiteBounds (renderLogoButton (framedEmblem(), false, juce::Button::buttonOver));
    const auto pressed = opaqueWhiteBounds (renderLogoButton (framedEmblem(), false, juce::Button::buttonDown));

    EXPECT_EQ (hovered, juce::Rectangle<int> (0, 0, 41, 32));
    // Taking one pixel off each side turns 41 by 32 at (0, 0) into 39 by 30 at (1, 1).
    EXPECT_EQ (pressed, hovered.reduced (1));
}

TEST (LogoBypassButton, WithoutAnEmblemIsInvisibleButStillTogglesBypass)
{
    LogoBypassButton button;
    button.setBounds (0, 0, 41, 32);
    button.setToggleState (true, juce::dontSendNotification);
    // Bypassed and hovered is a state that shows glow and tag when there is an emblem, so an empty
    // picture here is due to the missing emblem.
    button.setState (juce::Button::buttonOver);
    EXPECT_TRUE (isTransparent (render (button), button.getLocalBounds()));

    EXPECT_EQ (button.getName(), "Bypass");
    EXPECT_EQ (button.getMouseCursor(), juce::MouseCursor (juce::MouseCursor::PointingHandCursor));

    button.triggerClick();
    // triggerClick only posts a message, so the message loop must run for a moment before the
    // toggle changes. The button starts on, so the first click turns it off and the second on
    // again.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
    EXPECT_FALSE (button.getToggleState());
    button.triggerClick();
    juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
    EXPECT_TRUE (button.getToggleState());
}

TEST (VUMeter, WithoutAFilmstripDrawsNothingNotEvenItsCaption)
{
    VUMeter meter;
    meter.setBounds (0, 0, meterSize, meterSize);
    meter.setCaption ("IN");
    // An index is set although there are no frames to hold it within, so painting must cope with
    // an empty strip as well.
    meter.frameIndex = 300;

    EXPECT_TRUE (isTransparent (render (meter), meter.getLocalBounds()));
}

TEST (Meters, LetMouseClicksThroughToWhatLiesBelow)
{
    juce::Component parent;
    parent.setBounds (0, 0, 300, 200);
    // A component starts hidden, and getComponentAt finds nothing in a hidden parent.
    parent.setVisible (true);
    VUMeter vuMeter;
    DuckMeter duckMeter;
    // The meters must be visible for this test to mean anything, since hidden children are passed
    // over in any case.
    parent.addAndMakeVisible (vuMeter);
    parent.addAndMakeVisible (duckMeter);
    vuMeter.setBounds (0, 0, 150, 150);
    duckMeter.setBounds (150, 0, 140, 46);

    EXPECT_EQ (parent.getComponentAt (75, 75), &parent);
    // The point (220, 20) lies inside the duck meter, which covers columns 150 to 289 and rows 0
    // to 45, just as (75, 75) lies inside the VU meter.
    EXPECT_EQ (parent.getComponentAt (220, 20), &parent);
}
} // namespace
