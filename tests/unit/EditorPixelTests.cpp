#include "EditorFixture.h"
#include "TestOutput.h"

#include <algorithm>

namespace
{
constexpr float snapshotScale = 2.0f;

juce::File snapshotFile()
{
    const auto folder = testOutputFolder().value_or (juce::File::getSpecialLocation (juce::File::tempDirectory));
    return folder.getChildFile ("editor.png");
}
} // namespace

// The whole editor rendered as the host would show it, at 2x.
class EditorPixels : public EditorFixture
{
protected:
    void SetUp() override
    {
        snapshot = editor.createComponentSnapshot (editor.getLocalBounds(), true, snapshotScale);
        const auto file = snapshotFile();
        ASSERT_TRUE (writePng (snapshot, file)) << file.getFullPathName();
    }

    // Editor coordinates, read from the 2x snapshot.
    juce::Colour at (float x, float y) const
    {
        return snapshot.getPixelAt (juce::roundToInt (x * snapshotScale), juce::roundToInt (y * snapshotScale));
    }

    float brightestIn (juce::Rectangle<int> area) const
    {
        float best = 0.0f;
        const auto scaled = area * (int) snapshotScale;
        for (int y = scaled.getY(); y < scaled.getBottom(); ++y)
            for (int x = scaled.getX(); x < scaled.getRight(); ++x)
                best = juce::jmax (best, snapshot.getPixelAt (x, y).getPerceivedBrightness());
        return best;
    }

    juce::Image snapshot;
};

TEST_F (EditorPixels, SnapshotCoversTheWholeEditorAtTwiceItsSize)
{
    EXPECT_EQ (snapshot.getWidth(), 1760);
    EXPECT_EQ (snapshot.getHeight(), 1320);
    EXPECT_EQ (content().getBackground().cache().getWidth(), 1760);
    EXPECT_EQ (content().getBackground().cache().getHeight(), 1320);
}

TEST_F (EditorPixels, HeaderLineIsGoldAndBrightestAtTheCentre)
{
    const auto centre = at (440.0f, 48.5f);
    const auto quarter = at (230.0f, 48.5f);
    const auto nearEnd = at (40.0f, 48.5f);

    EXPECT_GT (centre.getRed(), centre.getBlue() + 100) << centre.toDisplayString (true);
    EXPECT_GT (centre.getPerceivedBrightness(), quarter.getPerceivedBrightness());
    EXPECT_GT (quarter.getPerceivedBrightness(), nearEnd.getPerceivedBrightness());
}

TEST_F (EditorPixels, SectionPanelsAreDarkerThanTheBackgroundBesideThem)
{
    // Just inside each section's right edge against the gap before the meter column.
    for (const auto y : { 200.0f, 380.0f, 540.0f })
        EXPECT_LT (at (672.0f, y).getPerceivedBrightness(), at (688.0f, y).getPerceivedBrightness()) << "y " << y;
}

TEST_F (EditorPixels, TitleAndSectionTitlesAreDrawn)
{
    const auto background = brightestIn ({ 300, 8, 200, 24 });
    EXPECT_GT (brightestIn ({ 740, 12, 116, 22 }), background + 0.4f) << "SORVANE";
    EXPECT_GT (brightestIn ({ 40, 106, 80, 14 }), background + 0.3f) << "section title";
    EXPECT_GT (brightestIn ({ 28, 630, 150, 20 }), background + 0.3f) << "footer line";
}

TEST_F (EditorPixels, ArtworkShowsInKnobsAndMeters)
{
    // The cream VU face and the DIVISION knob's white pointer outshine the metal.
    EXPECT_GT (brightestIn ({ 740, 130, 70, 50 }), 0.7f) << "VU face";
    EXPECT_GT (brightestIn ({ 322, 160, 60, 60 }), 0.6f) << "knob";
}

namespace
{
// How gold a pixel is: the glow is, the metal around it is grey.
int goldTint (juce::Colour c)
{
    return c.getRed() - c.getBlue();
}
} // namespace

TEST_F (EditorPixels, TheLogosGlowFadesOutPastTheButtonWithNoEdgeAtItsBounds)
{
    // A clear emblem leaves the glow alone to be seen.
    part<LogoBypassButton> ("logoButton").setLogoImage (juce::Image (juce::Image::ARGB, 320, 251, true));
    const auto glow = editor.createComponentSnapshot (editor.getLocalBounds(), true, snapshotScale);
    const auto button = boundsInEditor ("logoButton") * (int) snapshotScale;

    // From the button's last pixel to the first one past it, on three sides
    // (the fourth is the window's edge), the glow changes as little as
    // between any two neighbours within it.
    const auto stepAcross = [&glow] (juce::Point<int> inside, juce::Point<int> outside)
    { return std::abs (goldTint (glow.getPixelAt (inside.x, inside.y)) - goldTint (glow.getPixelAt (outside.x, outside.y))); };
    int largestStep = 0;
    for (int y = button.getY(); y < button.getBottom(); ++y)
        largestStep = std::max ({ largestStep,
                                  stepAcross ({ button.getX(), y }, { button.getX() - 1, y }),
                                  stepAcross ({ button.getRight() - 1, y }, { button.getRight(), y }) });
    for (int x = button.getX(); x < button.getRight(); ++x)
        largestStep = juce::jmax (largestStep, stepAcross ({ x, button.getY() }, { x, button.getY() - 1 }));
    EXPECT_LE (largestStep, 3);

    // Past the button it goes on glowing, and fades out before the next control.
    const auto zoomControl = boundsInEditor ("zoomControl") * (int) snapshotScale;
    EXPECT_GT (goldTint (glow.getPixelAt (button.getX() - 4, button.getCentreY())), goldTint (glow.getPixelAt (zoomControl.getRight() + 1, button.getCentreY())) + 8);
    EXPECT_LE (std::abs (goldTint (glow.getPixelAt (zoomControl.getRight() + 1, button.getCentreY())) - goldTint (glow.getPixelAt (zoomControl.getRight() + 1, button.getY() - 40))), 2);
}

TEST_F (EditorPixels, WithoutATextureTheBackgroundIsThePlainGradient)
{
    EditorBackground background;
    background.setImages ({}, {});
    background.rebuild (880, 660, 2.0f);
    const auto& cache = background.cache();

    EXPECT_EQ (cache.getPixelAt (0, 0), Kst::Col::bg);
    EXPECT_NEAR (cache.getPixelAt (880, 1319).getRed(), Kst::Col::panel.getRed(), 1);
    // No vignette and no frame lines: every row is one colour.
    for (const auto y : { 3, 10, 660, 1316 })
        EXPECT_EQ (cache.getPixelAt (2, y), cache.getPixelAt (880, y)) << "row " << y;
}
