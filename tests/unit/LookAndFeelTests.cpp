/*
 * Draws knobs, text buttons and panels into images and checks single pixels or small areas of the
 * result. The knob's filmstrip is colour coded by frame, so the pixel at the centre tells which
 * frame was drawn. Three points on the arc's circle tell how far the value arc reaches. The
 * fixture owns the look and feel and builds a new control for each render; a knob test that needs
 * a filmstrip has to set it before rendering.
 */
#include "PixelTestSupport.h"
#include "gui/KstLookAndFeel.h"

#include <gtest/gtest.h>

using namespace PixelTest;

namespace
{
// The editor's knobs sweep from 215° to 505°.
constexpr float knobStartAngle = 3.752457857131958f;
// In radians clockwise from twelve o'clock, as JUCE measures rotary sliders. The sweep is 290° and
// passes the top (360°) exactly half way: (360 - 215) / 290 = 0.5.
constexpr float knobEndAngle = 8.813912391662598f;

class LookAndFeelRender : public ::testing::Test
{
protected:
    juce::Image renderKnob (int width, int height, double position)
    {
        juce::Slider slider (juce::Slider::RotaryHorizontalVerticalDrag, juce::Slider::NoTextBox);
        // The control only refers to the look and feel; being local, it is gone before the
        // fixture's member is.
        slider.setLookAndFeel (&lookAndFeel);
        slider.setRotaryParameters (knobStartAngle, knobEndAngle, true);
        slider.setRange (0.0, 1.0);
        slider.setValue (position, juce::dontSendNotification);
        slider.setBounds (0, 0, width, height);
        return render (slider);
    }

    juce::Image renderTextButton (bool toggled, juce::Button::ButtonState state)
    {
        juce::TextButton button ("SAVE");
        button.setLookAndFeel (&lookAndFeel);
        button.setBounds (0, 0, 72, 30);
        button.setToggleState (toggled, juce::dontSendNotification);
        // Set directly, in place of a mouse hovering or pressing.
        button.setState (state);
        return render (button);
    }

    Kst::LookAndFeel lookAndFeel;
};

bool isOpaqueGold (juce::Colour c)
{
    // The high alpha keeps out a translucent glow, the low blue keeps out white and grey.
    return c.getAlpha() > 230 && c.getRed() > 200 && c.getGreen() > 150 && c.getBlue() < 60;
}

// A 90 × 95 knob, as in the editor: centre (45, 47.5), arcs of radius 40.
const juce::Point<int> knobCentre { 45, 47 };
// From the centre and radius: 45 - 40 = 5 and 45 + 40 = 85 across, and 47.5 - 40 = 7.5, taken as
// 7, at the top.
const juce::Point<int> arcAtNineOClock { 5, 47 };
const juce::Point<int> arcAtTwelveOClock { 45, 7 };
const juce::Point<int> arcAtThreeOClock { 85, 47 };

struct KnobCase
{
    const char* name;
    int stripFrames;
    // Rows kept of a strip whose frames are 10 wide: 1280 keeps 128 square frames, 6 is less than
    // one.
    int stripHeight;
    double position;
    int expectedFrame;
    // Nine o'clock (270°) is reached at 55 / 290 = 0.19, twelve at 0.5 and three (450°) at 235 /
    // 290 = 0.81. So a quarter lights the first alone and the middle lights the first two.
    bool arcAtNine, arcAtTwelve, arcAtThree;
};

// GoogleTest finds this through the argument's type, so a failure shows the case's name instead of
// its raw bytes.
void PrintTo (const KnobCase& c, std::ostream* os)
{
    *os << c.name;
}

class RotaryKnob : public LookAndFeelRender, public ::testing::WithParamInterface<KnobCase>
{
};

TEST_P (RotaryKnob, ShowsTheFrameAndValueArcOfItsPosition)
{
    const auto& expected = GetParam();
    auto strip = colourCodedStrip (10, expected.stripFrames);
    // A strip shorter than it is wide must still give frame 0 rather than no body.
    strip = strip.getClippedImage ({ 0, 0, 10, expected.stripHeight });
    lookAndFeel.setKnobFilmstrip (Filmstrip (strip));

    const auto image = renderKnob (90, 95, expected.position);
    saveForReview (juce::String ("knob-") + expected.name, { image });

    EXPECT_EQ (image.getPixelAt (knobCentre.x, knobCentre.y), frameColour (expected.expectedFrame));
    EXPECT_EQ (isOpaqueGold (image.getPixelAt (arcAtNineOClock.x, arcAtNineOClock.y)), expected.arcAtNine);
    EXPECT_EQ (isOpaqueGold (image.getPixelAt (arcAtTwelveOClock.x, arcAtTwelveOClock.y)), expected.arcAtTwelve);
    EXPECT_EQ (isOpaqueGold (image.getPixelAt (arcAtThreeOClock.x, arcAtThreeOClock.y)), expected.arcAtThree);
}

INSTANTIATE_TEST_SUITE_P (
    Filmstrip,
    RotaryKnob,
    ::testing::Values (KnobCase { "minimum", 128, 1280, 0.0, 0, false, false, false },
                       KnobCase { "quarter", 128, 1280, 0.25, 32, true, false, false },
                       KnobCase { "middle", 128, 1280, 0.5, 64, true, true, false },
                       KnobCase { "maximum", 128, 1280, 1.0, 127, true, true, true },
                       KnobCase { "stripShorterThanWide", 1, 6, 1.0, 0, true, true, true }),
    [] (const auto& testInfo)
    { return std::string (testInfo.param.name); });

// Finds the run of pixels of one colour through a point, along one axis.
juce::Range<int> runThrough (const juce::Image& image, juce::Point<int> p, bool horizontal)
{
    const auto colour = image.getPixelAt (p.x, p.y);
    auto sameAt = [&] (int i)
    { return horizontal ? image.getPixelAt (i, p.y) == colour : image.getPixelAt (p.x, i) == colour; };
    auto start = horizontal ? p.x : p.y, end = start;
    while (start > 0 && sameAt (start - 1))
        --start;
    while (end + 1 < (horizontal ? image.getWidth() : image.getHeight()) && sameAt (end + 1))
        ++end;
    // The end is one past the last matching pixel, so the length is the pixel count: 10 to 79
    // gives { 10, 80 }, 70 long.
    return { start, end + 1 };
}

TEST_F (LookAndFeelRender, KnobInATallNarrowBoxStaysRoundAndCentred)
{
    lookAndFeel.setKnobFilmstrip (Filmstrip (colourCodedStrip (10, 128)));

    const auto image = renderKnob (90, 200, 0.0);
    saveForReview ("knob-tall-narrow-box", { image }, 2);

    // Runs of the centre's colour measure the body across and down; equal lengths mean it was not
    // stretched to the box.
    const auto across = runThrough (image, { 45, 100 }, true);
    const auto down = runThrough (image, { 45, 100 }, false);
    EXPECT_EQ (image.getPixelAt (45, 100), frameColour (0));
    EXPECT_EQ (across.getLength(), down.getLength());
    EXPECT_NEAR ((across.getStart() + across.getEnd()) / 2.0, 45.0, 1.0);
    EXPECT_NEAR ((down.getStart() + down.getEnd()) / 2.0, 100.0, 1.0);
}

TEST_F (LookAndFeelRender, KnobWithoutFilmstripKeepsShadowAndArcsButHasNoBody)
{
    const auto image = renderKnob (90, 95, 1.0);
    saveForReview ("knob-without-filmstrip", { image });

    // No filmstrip was set, so the centre shows the shadow alone, black at 65 %.
    EXPECT_TRUE (colourNear (image.getPixelAt (knobCentre.x, knobCentre.y), juce::Colours::black.withAlpha (0.65f), 4));
    EXPECT_TRUE (isOpaqueGold (image.getPixelAt (arcAtTwelveOClock.x, arcAtTwelveOClock.y)));
}

struct ButtonCase
{
    const char* name;
    bool toggled;
    juce::Button::ButtonState state;
    bool goldFill;
    juce::Colour textColour;
};

void PrintTo (const ButtonCase& c, std::ostream* os)
{
    *os << c.name;
}

class TextButtonLook : public LookAndFeelRender, public ::testing::WithParamInterface<ButtonCase>
{
};

TEST_P (TextButtonLook, FillAndTextFollowTheState)
{
    const auto& expected = GetParam();
    const auto image = renderTextButton (expected.toggled, expected.state);
    saveForReview (juce::String ("text-button-") + expected.name, { image });

    // Left of the text, halfway down: the fill alone.
    const auto fill = image.getPixelAt (6, 15);
    // A gold fill runs from goldBright to gold down the button; row 15 of rows 0 to 29 is 15 / 29
    // of the way, about 0.52.
    if (expected.goldFill)
        EXPECT_TRUE (colourNear (fill, Kst::Col::goldBright.interpolatedWith (Kst::Col::gold, 15.0f / 29.0f), 3));
    else if (expected.state == juce::Button::buttonOver)
        EXPECT_TRUE (colourNear (fill, Kst::Col::gold.withAlpha (0.22f), 3));
    else
        EXPECT_EQ (fill, Kst::Col::bg);

    // Only pixels close to the full text colour count, so the soft edges of the letters add
    // little.
    const auto textPixels = countPixels (image, { 16, 6, 40, 18 }, [&] (juce::Colour c)
                                         { return near (c, expected.textColour, 12); });
    EXPECT_GT (textPixels, 15);
}

INSTANTIATE_TEST_SUITE_P (
    States,
    TextButtonLook,
    ::testing::Values (ButtonCase { "normal", false, juce::Button::buttonNormal, false, Kst::Col::text },
                       ButtonCase { "hover", false, juce::Button::buttonOver, false, Kst::Col::text },
                       ButtonCase { "down", false, juce::Button::buttonDown, true, Kst::Col::bg },
                       ButtonCase { "toggledOn", true, juce::Button::buttonNormal, true, Kst::Col::bg },
                       ButtonCase { "toggledOnHover", true, juce::Button::buttonOver, true, Kst::Col::bg }),
    [] (const auto& testInfo)
    { return std::string (testInfo.param.name); });

TEST_F (LookAndFeelRender, ToggledOnButtonGlowsWherePressedOneDoesNot)
{
    // Both are filled gold, so the fill cannot account for a difference between them.
    const auto toggled = renderTextButton (true, juce::Button::buttonNormal);
    const auto pressed = renderTextButton (false, juce::Button::buttonDown);

    // The rounded corner: only the glow reaches that far out.
    EXPECT_GT (toggled.getPixelAt (1, 1).getAlpha(), pressed.getPixelAt (1, 1).getAlpha() + 20);
}

TEST (Panel, IsASunkenAreaWithAShadowedTopEdge)
{
    juce::Image image (juce::Image::ARGB, 120, 80, true);
    {
        // The context ends with this scope, so drawing is finished before the pixels are read.
        juce::Graphics g (image);
        Kst::paintPanel (g, { 10.0f, 10.0f, 100.0f, 60.0f }, 8.0f);
    }
    saveForReview ("panel", { image }, 2);

    EXPECT_TRUE (colourNear (image.getPixelAt (60, 40), juce::Colours::black.withAlpha (0.38f), 2));
    // The shade and the body's black combine to 1 - 0.15 * 0.62, about 0.91 opaque, against 0.38
    // in the middle.
    EXPECT_TRUE (colourNear (image.getPixelAt (60, 10), juce::Colours::black.withAlpha (0.85f).overlaidWith (juce::Colours::black.withAlpha (0.38f)), 12));
    EXPECT_TRUE (isTransparent (image, { 0, 0, 120, 9 }));
}

TEST (Panel, ItsCornersRunOnIntoTheTopLineBelowTheShade)
{
    // At 200 %, where a corner that stops short of the top line shows.
    constexpr int scale = 2;
    const juce::Rectangle<float> panel (10.0f, 10.0f, 100.0f, 60.0f);
    juce::Image image (juce::Image::ARGB, 120 * scale, 80 * scale, true);
    {
        juce::Graphics g (image);
        g.addTransform (juce::AffineTransform::scale ((float) scale));
        Kst::paintPanel (g, panel, 8.0f);
    }
    saveForReview ("panel-at-200", { image }, 2);

    // The shade takes the top two pixels, the top line the third; the
    // corners' arcs meet that line a few pixels in from the sides.
    const juce::Range<int> shadeRows (10 * scale, 12 * scale), lineRows (12 * scale, 13 * scale);
    // Tells whether a column has, within these rows, a pixel with more red than the level; black
    // shade has none, so red gives away the lighter outline.
    const auto lit = [&image] (int x, juce::Range<int> rows, int level)
    {
        for (int y = rows.getStart(); y < rows.getEnd(); ++y)
            if (image.getPixelAt (x, y).getRed() > level)
                return true;
        return false;
    };
    int outlineAboveTheShade = 0, noTopLine = 0;
    // Leaves out 4 units at either side, where the corners curve, and so looks at pixel columns 28
    // to 211.
    for (int x = (10 + 4) * scale; x < (110 - 4) * scale; ++x)
    {
        outlineAboveTheShade += lit (x, shadeRows, 40) ? 1 : 0;
        noTopLine += lit (x, lineRows, 15) ? 0 : 1;
    }
    EXPECT_EQ (outlineAboveTheShade, 0) << "columns with the outline above the shade";
    EXPECT_EQ (noTopLine, 0) << "columns without the top line";
}

} // namespace
