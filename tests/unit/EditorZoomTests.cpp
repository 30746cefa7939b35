/*
 * Checks the editor's size from the chosen zoom down to the pixels drawn. Sizes arrive in three
 * ways that are treated differently: setZoom() for a chosen size, setBoundsConstrained() for a
 * dragged corner and setBounds() for what a host hands over. From the result the tests follow the
 * layout, the settings file that remembers the zoom, the host's extra scale and the choice between
 * the two artwork sizes. The last tests compare snapshots, measuring sharpness to tell real detail
 * from an enlarged picture.
 */
#include "EditorFixture.h"
#include "PixelTestSupport.h"
#include "gui/Zoom.h"
#include "gui/ZoomSettings.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
using Bounds = juce::Rectangle<float>;

// The parts that hold controls, and the controls' component IDs are those
// of the parts' children.
const char* const groups[] = { "presetBar", "timeSection", "toneSection", "duckSection", "meterColumn" };
} // namespace

class EditorZoom : public EditorFixture
{
protected:
    // Kept in floats because at sizes such as 75 % edges fall between pixels, and rounding could
    // report overlaps or overhangs that are not there.
    Bounds floatBoundsInEditor (juce::Component& component)
    {
        return editor.getLocalArea (&component, component.getLocalBounds().toFloat());
    }

    // The footer's area is in the content's own coordinates, which the zoom scales, so it must be
    // converted before it is compared with the controls.
    Bounds footerInEditor()
    {
        auto& content = this->content();
        return editor.getLocalArea (&content, content.areas().footer.toFloat());
    }

    // Every visible control with the area it must stay in.
    std::vector<std::pair<juce::Component*, Bounds>> controlsWithTheirAreas()
    {
        std::vector<std::pair<juce::Component*, Bounds>> controls;
        for (const auto* id : groups)
        {
            // Only direct children are taken. A control's own inner parts would overlap the
            // control and fail the test.
            auto& group = part (id);
            for (auto* child : group.getChildren())
                if (child->isVisible())
                    controls.emplace_back (child, floatBoundsInEditor (group));
        }
        for (const auto* id : { "zoomControl", "logoButton" })
            controls.emplace_back (&part (id), footerInEditor());
        // The grip that resizes the window, a child of the editor itself.
        const auto& children = editor.getChildren();
        // Found by its type, as it is looked for among the editor's children and not by a
        // component ID.
        const auto grip = std::find_if (children.begin(), children.end(), [] (auto* child)
                                        { return dynamic_cast<juce::ResizableCornerComponent*> (child) != nullptr; });
        // Reports the failure and goes on, so the remaining controls are still checked.
        if (grip == children.end())
            ADD_FAILURE() << "the editor has no resize grip";
        else
            controls.emplace_back (*grip, footerInEditor());
        return controls;
    }

    // Used in failure messages, where a component without an ID is still recognisable by its name.
    static juce::String nameOf (juce::Component* component)
    {
        return component->getComponentID().isNotEmpty() ? component->getComponentID() : component->getName();
    }
};

TEST_F (EditorZoom, EverySizeScalesTheWindowAndKeepsEachControlInItsSectionApartFromTheOthers)
{
    struct Case
    {
        float zoom;
        int width, height;
    };
    // Each size is 880 x 660 times the zoom, for example 880 * 1.25 = 1100 and 660 * 1.25 = 825.
    const Case cases[] = { { 0.75f, 660, 495 }, { 1.0f, 880, 660 }, { 1.25f, 1100, 825 }, { 1.5f, 1320, 990 }, { 1.75f, 1540, 1155 }, { 2.0f, 1760, 1320 } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (Zoom::text (c.zoom));
        editor.setZoom (c.zoom);
        ASSERT_EQ (editor.getBounds(), juce::Rectangle<int> (c.width, c.height));
        EXPECT_FLOAT_EQ (editor.getZoom(), c.zoom);
        EXPECT_EQ (part<juce::TextButton> ("zoomControl").getButtonText(), Zoom::text (c.zoom));

        const auto controls = controlsWithTheirAreas();
        // With an empty or short list the loops below would pass while checking little or nothing.
        ASSERT_GT (controls.size(), 40u);
        for (size_t i = 0; i < controls.size(); ++i)
        {
            const auto& [control, area] = controls[i];
            const auto bounds = floatBoundsInEditor (*control);
            EXPECT_TRUE (area.contains (bounds)) << nameOf (control) << " " << bounds.toString() << " outside " << area.toString();

            // Starting after i compares each pair once and no control with itself. Controls that
            // merely touch do not count as intersecting.
            for (size_t j = i + 1; j < controls.size(); ++j)
            {
                const auto other = floatBoundsInEditor (*controls[j].first);
                EXPECT_FALSE (bounds.intersects (other)) << nameOf (control) << " overlaps " << nameOf (controls[j].first);
            }
        }
    }
}

TEST_F (EditorZoom, AtOneHundredPercentTheContentIsNotTransformed)
{
    EXPECT_TRUE (content().getTransform().isIdentity());
    EXPECT_EQ (content().getBounds(), juce::Rectangle<int> (880, 660));
}

TEST_F (EditorZoom, TheChosenSizeIsRememberedForEveryEditorOpenedAfterwards)
{
    // No tick follows, so a chosen size must be stored at once, unlike a dragged one, which waits
    // until it rests.
    editor.setZoom (1.5f);

    SorvaneProcessor another;
    // The new editor gets no zoom from the test; its size can only come from what was stored.
    SorvaneEditor next (another, another.editorContext());
    EXPECT_EQ (next.getBounds(), juce::Rectangle<int> (1320, 990));
    EXPECT_FLOAT_EQ (ZoomSettings::load (ZoomSettings::defaultFile()), 1.5f);
    EXPECT_EQ (ZoomSettings::defaultFile().getParentDirectory(), processor.presetManager.getPresetFolder().getParentDirectory()) << "beside the preset folder";
}

TEST_F (EditorZoom, DraggingTheCornerKeepsFourToThreeBetween75And200Percent)
{
    struct Case
    {
        juce::Rectangle<int> asked;
        juce::Rectangle<int> given;
    };
    // In the second row the width decides, and the height follows as 1200 * 3 / 4 = 900. The third
    // is raised to 75 % and the last lowered to 200 %.
    const Case cases[] = {
        { { 1000, 750 }, { 1000, 750 } },
        { { 1200, 750 }, { 1200, 900 } },
        { { 300, 200 }, { 660, 495 } },
        { { 4000, 3000 }, { 1760, 1320 } },
    };

    for (const auto& c : cases)
    {
        // Goes through the editor's constrainer, as a dragged corner does. Plain setBounds() would
        // skip it.
        editor.setBoundsConstrained (c.asked);
        const auto given = editor.getBounds();
        EXPECT_NEAR (given.getWidth(), c.given.getWidth(), 1) << c.asked.toString();
        EXPECT_NEAR (given.getHeight(), c.given.getHeight(), 1) << c.asked.toString();
        // Compared with the width really given, so the pixel of tolerance above does not blur the
        // zoom.
        EXPECT_NEAR (editor.getZoom(), (float) given.getWidth() / 880.0f, 1.0e-6f);
    }
}

TEST_F (EditorZoom, ADraggedSizeIsRememberedOnceItRests)
{
    // Only the ticks made by the test may count towards the resting time.
    editor.stopTimer();
    editor.setBoundsConstrained ({ 1000, 750 });
    // After 14 ticks nothing may be stored yet, and the load still gives the default of 1.0. The
    // fifteenth tick must write 1000 / 880, about 1.136.
    tick (14);
    EXPECT_FLOAT_EQ (ZoomSettings::load (ZoomSettings::defaultFile()), 1.0f) << "saved while still moving";
    tick();
    EXPECT_NEAR (ZoomSettings::load (ZoomSettings::defaultFile()), 1000.0f / 880.0f, 1.0e-5f);
}

TEST (ZoomSettingsFile, AnUnreadableOrStrangeFileGivesOneHundredPercent)
{
    ScopedConfigHome home;
    const auto file = ZoomSettings::defaultFile();
    ASSERT_TRUE (file.getParentDirectory().createDirectory());

    struct Case
    {
        const char* what;
        const char* content;
        float zoom;
    };
    // A file that cannot be used gives 1.0, but a readable number outside the range is moved to
    // the nearest limit: 0.1 becomes 0.75 and 9 becomes 2. Several refused rows carry a valid
    // zoom, so finding the attribute is not enough: the root's name and the bytes of the whole
    // text count too.
    const Case cases[] = {
        { "not XML", "\x01\x02garbage", 1.0f },
        { "another document", "<PARAMS zoom=\"1.5\"/>", 1.0f },
        { "no zoom", "<SORVANE_SETTINGS/>", 1.0f },
        { "not a number", "<SORVANE_SETTINGS zoom=\"big\"/>", 1.0f },
        { "too small", "<SORVANE_SETTINGS zoom=\"0.1\"/>", 0.75f },
        { "too large", "<SORVANE_SETTINGS zoom=\"9\"/>", 2.0f },
        { "a size", "<SORVANE_SETTINGS zoom=\"1.75\"/>", 1.75f },
        // JUCE's XML parser reads past the end of such text.
        { "not UTF-8", "<SORVANE_SETTINGS zoom=\"1.75\"/>\xfc", 1.0f },
        { "not UTF-8 in the header", "<?<?xml verxmls\xfco", 1.0f },
        { "a processing instruction inside", "<SORVANE_SETTINGS zoom=\"1.5\"><?pi?>x</SORVANE_SETTINGS>", 1.0f },
    };
    for (const auto& c : cases)
    {
        // Written as raw bytes so that the invalid ones reach the file unchanged. The terminating
        // zero is not written.
        ASSERT_TRUE (file.replaceWithData (c.content, std::strlen (c.content)));
        EXPECT_FLOAT_EQ (ZoomSettings::load (file), c.zoom) << c.what;
    }

    ASSERT_TRUE (file.deleteFile());
    EXPECT_FLOAT_EQ (ZoomSettings::load (file), 1.0f) << "no file";
}

TEST (ZoomSettingsFile, AFailedSaveLeavesTheOldFile)
{
    ScopedConfigHome home;
    const auto file = ZoomSettings::defaultFile();
    // Puts a known file in place, with a value different from the default, so that a lost file
    // cannot pass for a kept one.
    ASSERT_TRUE (ZoomSettings::save (file, 1.25f));

    // The folder read-only: the new file cannot be written beside the old one.
    ASSERT_TRUE (file.getParentDirectory().setReadOnly (true));
    const auto saved = ZoomSettings::save (file, 2.0f);
    // Write access is given back before any check that can leave the test, or the folder could not
    // be cleaned up afterwards.
    file.getParentDirectory().setReadOnly (false);

    if (saved)
        GTEST_SKIP() << "running as a user whom read-only folders do not stop";
    EXPECT_FLOAT_EQ (ZoomSettings::load (file), 1.25f);
}

TEST_F (EditorZoom, ASizeAHostRoundedNearTheZoomKeepsTheZoomAtItsExactSize)
{
    // Hosts convert the window through their scale and round it; JUCE's
    // wrappers hand the editor what comes back.
    struct Case
    {
        juce::Rectangle<int> handed;
        float zoom;
        juce::Rectangle<int> taken;
    };
    // Up to two pixels off the exact 1100 x 825, the zoom stays and the editor takes its exact
    // size. At three pixels off, in the last row, the size is accepted as a new one: 827 / 660 is
    // about 1.2530 and 1103 / 880 about 1.2534, and the smaller becomes the zoom.
    const Case cases[] = {
        { { 1100, 826 }, 1.25f, { 1100, 825 } },
        { { 1101, 826 }, 1.25f, { 1100, 825 } },
        { { 1098, 823 }, 1.25f, { 1100, 825 } },
        { { 1103, 827 }, 827.0f / 660.0f, { 1103, 827 } },
    };

    for (const auto& c : cases)
    {
        // Set again for every row, because closeness is judged against the current zoom and the
        // last row changes it.
        editor.setZoom (1.25f);
        editor.setBounds (c.handed);
        EXPECT_FLOAT_EQ (editor.getZoom(), c.zoom) << c.handed.toString();
        EXPECT_EQ (editor.getBounds(), c.taken) << c.handed.toString();
    }
}

TEST_F (EditorZoom, AnySizeAHostGivesShowsTheLargestZoomThatFitsCentredInIt)
{
    // A host's free window corner gives any shape; the editor keeps it, and
    // whole-pixel margins keep its edges sharp.
    struct Case
    {
        juce::Rectangle<int> handed;
        float zoom;
        Bounds content;
    };
    // The smaller of width / 880 and height / 660 is the zoom. For 1180 x 860 that is 860 / 660,
    // so the content is 1146.67 wide and half the 33.33 left over, cut to whole pixels, is the
    // margin of 16. In the third row half of 75 is 37.5 and gives 37.
    const Case cases[] = {
        { { 1180, 860 }, 860.0f / 660.0f, { 16.0f, 0.0f, 1146.6666f, 860.0f } },
        { { 880, 760 }, 1.0f, { 0.0f, 50.0f, 880.0f, 660.0f } },
        { { 1100, 900 }, 1.25f, { 0.0f, 37.0f, 1100.0f, 825.0f } },
        { { 1760, 1000 }, 1000.0f / 660.0f, { 213.0f, 0.0f, 1333.3334f, 1000.0f } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.handed.toString());
        // Starts from 100 %, so that no row is judged near the zoom left by the one before.
        editor.setZoom (1.0f);
        editor.setBounds (c.handed);
        EXPECT_EQ (editor.getBounds(), c.handed);
        EXPECT_FLOAT_EQ (editor.getZoom(), c.zoom);
        EXPECT_EQ (part<juce::TextButton> ("zoomControl").getButtonText(), Zoom::text (c.zoom));

        const auto shown = floatBoundsInEditor (content());
        EXPECT_NEAR (shown.getX(), c.content.getX(), 0.01f);
        EXPECT_NEAR (shown.getY(), c.content.getY(), 0.01f);
        EXPECT_NEAR (shown.getWidth(), c.content.getWidth(), 0.01f);
        EXPECT_NEAR (shown.getHeight(), c.content.getHeight(), 0.01f);
    }
}

TEST_F (EditorZoom, ASizeChosenNearADraggedOneIsExactlyTheSizeChosen)
{
    for (const auto zoom : { 1.25f, 1.5f, 2.0f })
    {
        SCOPED_TRACE (Zoom::text (zoom));
        // From 100 % the dragged size is not near the current zoom, so it is kept as handed, one
        // pixel short each way: 1099 x 824 for 1.25.
        editor.setZoom (1.0f);
        const auto dragged = juce::Rectangle<int> (juce::roundToInt (880 * zoom) - 1, juce::roundToInt (660 * zoom) - 1);
        editor.setBounds (dragged);
        ASSERT_EQ (editor.getBounds(), dragged);

        // The editor is already within a pixel of this size, yet the choice must still give the
        // exact size and be stored.
        editor.setZoom (zoom);
        EXPECT_FLOAT_EQ (editor.getZoom(), zoom);
        EXPECT_EQ (editor.getBounds(), juce::Rectangle<int> (juce::roundToInt (880 * zoom), juce::roundToInt (660 * zoom)));
        EXPECT_FLOAT_EQ (ZoomSettings::load (ZoomSettings::defaultFile()), zoom);
    }
}

TEST_F (EditorZoom, ASilentEditorRepaintsNothingAtAnySize)
{
    // Each tick also follows the screen's scale: at no size may that redraw anything.
    for (const auto zoom : Zoom::steps)
    {
        SCOPED_TRACE (Zoom::text (zoom));
        editor.setZoom (zoom);
        // Lets the updates that follow the change of size finish before the counting starts.
        tick (2);
        auto& repaints = RepaintCounter::installOn (content());
        tick (30);
        EXPECT_EQ (repaints.repaints, 0);
        // Takes the counter off the content, and JUCE deletes it, so the reference must not be
        // used after this.
        content().setCachedComponentImage (nullptr);
    }
}

TEST_F (EditorZoom, TheHostsScaleMultipliesTheZoom)
{
    // The two factors multiply to 1.25 * 1.5 = 1.875, which calls for the larger artwork although
    // the zoom alone would not. In the parent, 825 * 1.5 = 1237.5 is rounded outwards to 1238.
    editor.setZoom (1.25f);
    editor.setScaleFactor (1.5f);

    // The editor keeps its size in its own pixels; the host's transform makes it larger.
    EXPECT_EQ (editor.getBounds(), juce::Rectangle<int> (1100, 825));
    EXPECT_EQ (editor.getBoundsInParent(), juce::Rectangle<int> (1650, 1238));
    EXPECT_NEAR (editor.getDeviceScale(), 1.875f, 1.0e-4f);
    EXPECT_EQ (editor.getArtworkResolution(), Artwork::Resolution::x2);

    // The background is cached at 880 * 2.5 = 2200 pixels across.
    editor.setScaleFactor (2.0f);
    EXPECT_NEAR (editor.getDeviceScale(), 2.5f, 1.0e-4f);
    EXPECT_EQ (content().getBackground().cache().getWidth(), 2200) << "the background at the screen's resolution";

    // At 1.25 the screen would need only 1100 pixels, so the lower limit of 2 * 880 = 1760
    // decides.
    editor.setScaleFactor (1.0f);
    EXPECT_NEAR (editor.getDeviceScale(), 1.25f, 1.0e-4f);
    EXPECT_EQ (editor.getArtworkResolution(), Artwork::Resolution::x1);
    EXPECT_EQ (content().getBackground().cache().getWidth(), 1760) << "never fewer than twice the editor's pixels";
}

TEST_F (EditorZoom, From150PercentUpTheImagesAreTheArtworkMadeForTwiceTheSize)
{
    struct Case
    {
        float zoom;
        Artwork::Resolution resolution;
    };
    // The last row comes down from 2.0, so the test also covers the way back to the smaller
    // artwork.
    const Case cases[] = { { 0.75f, Artwork::Resolution::x1 }, { 1.25f, Artwork::Resolution::x1 }, { 1.5f, Artwork::Resolution::x2 }, { 2.0f, Artwork::Resolution::x2 }, { 1.0f, Artwork::Resolution::x1 } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (Zoom::text (c.zoom));
        editor.setZoom (c.zoom);
        EXPECT_EQ (editor.getArtworkResolution(), c.resolution);

        // The checks below compare addresses and pixel data pointers, not pictures. They hold only
        // if acquire() hands out the same set the editor is using; an equal copy would fail.
        const auto artwork = Artwork::acquire (c.resolution);
        auto& lookAndFeel = dynamic_cast<Kst::LookAndFeel&> (editor.getLookAndFeel());
        EXPECT_EQ (&lookAndFeel.knobFilmstrip.get(), &artwork->knobStrip.get()) << "knobs";
        EXPECT_EQ (&part<VUMeter> ("inputMeter").getFilmstrip(), &artwork->vuStrip.get()) << "meters";
        EXPECT_EQ (content().getBackground().texture().getPixelData(), artwork->panel.get().getPixelData()) << "panel";
        EXPECT_EQ (content().getBackground().makerLogo().getPixelData(), artwork->makerLogo.get().getPixelData()) << "wordmark";
        EXPECT_EQ (part<LogoBypassButton> ("logoButton").getLogoImage().getPixelData(), artwork->badgeLogo.get().getPixelData()) << "emblem";
    }
}

namespace
{
// How much detail an area shows: the energy of the brightness steps between
// neighbouring pixels, which an enlarged, softer picture lowers.
double detail (const juce::Image& image, juce::Rectangle<int> area)
{
    // Squaring makes one sharp step count for more than the same change spread out: a step of 0.5
    // adds 0.25, two steps of 0.25 add only 0.125. The loops start one pixel in, so that the left
    // and upper neighbours lie inside the area too.
    double total = 0.0;
    for (int y = area.getY() + 1; y < area.getBottom(); ++y)
        for (int x = area.getX() + 1; x < area.getRight(); ++x)
        {
            const auto here = image.getPixelAt (x, y).getPerceivedBrightness();
            const auto across = here - image.getPixelAt (x - 1, y).getPerceivedBrightness();
            const auto down = here - image.getPixelAt (x, y - 1).getPerceivedBrightness();
            total += across * across + down * down;
        }
    return total;
}
} // namespace

TEST_F (EditorZoom, From150PercentUpTheEditorOnScreenShowsTheDetailOfTheTwiceSizeArtwork)
{
    // What reaches the screen, not only what the parts hold: the same editor
    // drawn once as it is and once handed the designed artwork must differ,
    // the first with more detail in every picture drawn from the artwork.
    auto& lookAndFeel = dynamic_cast<Kst::LookAndFeel&> (editor.getLookAndFeel());
    // Swaps the artwork in both places that hold it, the look-and-feel for the knobs and the
    // content for the rest, and then draws the editor. The artwork stays in place afterwards.
    const auto drawnWith = [&] (Artwork::Resolution resolution)
    {
        const auto artwork = Artwork::acquire (resolution);
        lookAndFeel.setKnobFilmstrip (artwork->knobStrip);
        content().setArtwork (*artwork);
        // At a scale of 1 a pixel of the snapshot is a pixel of the editor, so areas measured in
        // the editor can be used on the image as they are.
        return editor.createComponentSnapshot (editor.getLocalBounds(), true, 1.0f);
    };

    for (const auto zoom : { 1.5f, 2.0f })
    {
        SCOPED_TRACE (Zoom::text (zoom));
        editor.setZoom (zoom);
        ASSERT_EQ (editor.getArtworkResolution(), Artwork::Resolution::x2);
        const auto designed = drawnWith (Artwork::Resolution::x1);
        // Drawn last, which leaves the editor with the artwork that belongs to its zoom.
        const auto onScreen = drawnWith (Artwork::Resolution::x2);

        const auto knob = boundsInEditor ("timeKnob");
        // Turns an area given at 100 % into pixels of the zoomed editor: at 1.5 an x of 200
        // becomes 300.
        const auto inDesignPixels = [zoom] (juce::Rectangle<float> area)
        { return (area * zoom).toNearestInt(); };
        const std::pair<const char*, juce::Rectangle<int>> pictures[] = {
            { "VU meter", boundsInEditor ("inputMeter") },
            { "knob body", knob.withSizeKeepingCentre (knob.getWidth() / 3, knob.getHeight() / 3).translated (0, juce::roundToInt (-8 * zoom)) },
            { "emblem", boundsInEditor ("logoButton") },
            { "wordmark", inDesignPixels ({ 24.0f, 12.43f, 150.0f, 23.14f }) },
            { "brushed metal", inDesignPixels ({ 200.0f, 6.0f, 400.0f, 34.0f }) },
        };
        // Asks for at least 5 % more detail, so a tiny difference is not enough to pass.
        for (const auto& [name, area] : pictures)
            EXPECT_GT (detail (onScreen, area), 1.05 * detail (designed, area)) << name << " " << area.toString();
    }
}

namespace
{
// The steepest change of brightness from one pixel to the next: a sharp
// edge of a letter takes one pixel, an enlarged one two or more.
float steepestEdge (const juce::Image& image, juce::Rectangle<int> area)
{
    // Compares neighbours along a row only. A change from 0.1 to 0.9 within one pixel gives 0.8,
    // but spread evenly over two it gives 0.4. Stopping at x + 1 keeps the right-hand neighbour
    // inside the area.
    float steepest = 0.0f;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x + 1 < area.getRight(); ++x)
            steepest = juce::jmax (steepest, std::abs (image.getPixelAt (x + 1, y).getPerceivedBrightness() - image.getPixelAt (x, y).getPerceivedBrightness()));
    return steepest;
}

juce::Image enlarged (const juce::Image& image, int factor)
{
    juce::Image large (juce::Image::ARGB, image.getWidth() * factor, image.getHeight() * factor, true);
    juce::Graphics g (large);
    // Smooth resampling matters here. Simply repeating pixels would keep edges one pixel wide, and
    // the enlarged text would measure as sharp as real text.
    g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);
    g.drawImage (image, large.getBounds().toFloat());
    return large;
}
} // namespace

TEST_F (EditorZoom, AtTwiceTheSizeTextIsDrawnAtTheScreensResolutionNotEnlarged)
{
    // Must be taken before the zoom changes, as it is the 100 % picture that is enlarged for
    // comparison.
    const auto designed = editor.createComponentSnapshot (editor.getLocalBounds(), true, 1.0f);
    editor.setZoom (2.0f);
    const auto zoomed = editor.createComponentSnapshot (editor.getLocalBounds(), true, 1.0f);
    ASSERT_EQ (zoomed.getWidth(), 1760);

    // Saves the picture for viewing when an output folder is given; no check depends on it.
    if (const auto folder = testOutputFolder())
        writePng (zoomed, folder->getChildFile ("editor-zoom-200.png"));

    // The title, the section titles and the footer line, in 200 % pixels.
    const juce::Rectangle<int> texts[] = { { 1480, 24, 232, 44 }, { 80, 212, 160, 28 }, { 56, 1260, 300, 40 } };
    // Doubling the 100 % picture gives it the size of the 200 % one, so the same areas cover the
    // same words in both.
    const auto blurred = enlarged (designed, 2);
    for (const auto& area : texts)
        EXPECT_GT (steepestEdge (zoomed, area), 1.3f * steepestEdge (blurred, area)) << area.toString();
}
