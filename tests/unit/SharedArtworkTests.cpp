/*
 * Checks that plug-in instances share one decoded copy of the artwork and that this copy goes away
 * when nothing needs it. Tests open editors or call Artwork::acquire, then compare pixel buffers,
 * decode counts or weak pointers. Decode counts belong to the whole process, so DecodesSince
 * measures from a starting point, and a test that expects a fresh decode needs no earlier instance
 * to be alive. The parameterised tests at the end pin the image sizes of both sets and the scale
 * at which the larger one takes over.
 */
#include "EditorParts.h"
#include "ScopedConfigHome.h"
#include "artwork/Artwork.h"
#include "gui/ZoomSettings.h"
#include "plugin/PluginProcessor.h"

#include <gtest/gtest.h>

namespace
{
using Artwork::Resolution;

struct OpenEditor
{
    // Must stay above the editor: members are destroyed in reverse order, so the editor goes
    // before the processor it refers to.
    SorvaneProcessor processor;
    SorvaneEditor editor { processor, processor.editorContext() };

    const juce::Image& panelImage() { return EditorParts::find<EditorContent> (editor, "content").getBackground().texture(); }
    const juce::Image& backgroundCache() { return EditorParts::find<EditorContent> (editor, "content").getBackground().cache(); }
    const juce::Image& badgeLogoImage() { return EditorParts::find<LogoBypassButton> (editor, "logoButton").getLogoImage(); }
};
} // namespace

TEST (SharedArtwork, EditorsOfEveryInstanceDrawFromOneDecodedCopy)
{
    OpenEditor first, second;

    // A juce::Image is a handle to shared pixels, so equal pixel data pointers mean one buffer in
    // memory, not two that merely look alike.
    EXPECT_EQ (first.panelImage().getPixelData(), second.panelImage().getPixelData());
    EXPECT_EQ (first.badgeLogoImage().getPixelData(), second.badgeLogoImage().getPixelData());
    EXPECT_EQ (first.backgroundCache().getPixelData(), second.backgroundCache().getPixelData()) << "background drawn twice";
    EXPECT_EQ (&Artwork::acquire (Resolution::x1)->vuStrip.get(), &Artwork::acquire (Resolution::x1)->vuStrip.get());
}

// Decodes of each resolution since the count was made.
struct DecodesSince
{
    // The initialisers run when the object is made, so its place in a test decides which decodes
    // are counted.
    int x1 = Artwork::decodeCount (Resolution::x1);
    int x2 = Artwork::decodeCount (Resolution::x2);

    // With a count of 3 when the object was made and 4 now, this gives 1.
    int of (Resolution resolution) const { return Artwork::decodeCount (resolution) - (resolution == Resolution::x1 ? x1 : x2); }
};

namespace
{
// Opens the instance's editor and closes it again, as a host's wrapper does.
void openAndClose (SorvaneProcessor& processor)
{
    std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditorIfNeeded());
    // Has to come before the unique_ptr deletes the editor. The processor remembers its active
    // editor, and createEditorIfNeeded would otherwise hand out the deleted one at the next
    // opening.
    processor.editorBeingDeleted (editor.get());
}
} // namespace

TEST (SharedArtwork, EightEditorsDecodeOnceAndReopeningDecodesNothing)
{
    const DecodesSince decodes;
    std::vector<std::unique_ptr<SorvaneProcessor>> instances;
    for (int i = 0; i < 8; ++i)
    {
        instances.push_back (std::make_unique<SorvaneProcessor>());
        // The editor is closed again before the next one opens, while its processor stays in the
        // vector. One decode in total therefore means the images outlive the editors.
        openAndClose (*instances.back());
    }
    for (auto& instance : instances)
        openAndClose (*instance);

    EXPECT_EQ (decodes.of (Resolution::x1), 1);
    EXPECT_EQ (decodes.of (Resolution::x2), 0);
}

TEST (SharedArtwork, AnInstanceWhoseEditorNeverOpensDecodesNothing)
{
    // What a host does when it scans the plug-in, or plays it with the editor closed.
    const DecodesSince decodes;
    SorvaneProcessor processor;
    processor.prepareToPlay (48000.0, 512);
    // processBlock works in place, so the buffer needs as many channels as the larger of the input
    // and output counts.
    juce::AudioBuffer<float> buffer (juce::jmax (processor.getTotalNumInputChannels(), processor.getTotalNumOutputChannels()), 512);
    buffer.clear();
    juce::MidiBuffer midi;
    processor.processBlock (buffer, midi);
    juce::MemoryBlock state;
    processor.getStateInformation (state);
    processor.setStateInformation (state.getData(), (int) state.getSize());
    processor.setCurrentProgram (3);
    processor.releaseResources();

    // Shows that the zero counts below do not come from a plug-in without an editor.
    EXPECT_TRUE (processor.hasEditor());
    EXPECT_EQ (decodes.of (Resolution::x1), 0);
    EXPECT_EQ (decodes.of (Resolution::x2), 0);
}

TEST (SharedArtwork, AnEditorDecodesOnlyTheArtworkOfTheSizeItOpensAt)
{
    struct Case
    {
        float zoom;
        Resolution drawnWith, neverDecoded;
    };
    // Both sides of the switch appear twice: 0.75 and 1.0 draw with x1, 1.5 and 2.0 with x2.
    const Case cases[] = { { 0.75f, Resolution::x1, Resolution::x2 },
                           { 1.0f, Resolution::x1, Resolution::x2 },
                           { 1.5f, Resolution::x2, Resolution::x1 },
                           { 2.0f, Resolution::x2, Resolution::x1 } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.zoom);
        const ScopedConfigHome configHome;
        // The zoom has to be on disk before the editor is built, because the editor reads its
        // opening size from there.
        ASSERT_TRUE (ZoomSettings::save (ZoomSettings::defaultFile(), c.zoom));
        const DecodesSince decodes;

        // Destroyed at the end of each round, which releases the artwork. That is why 1.0 expects
        // a decode of its own although 0.75 has just used the same set.
        OpenEditor open;
        EXPECT_EQ (open.editor.getArtworkResolution(), c.drawnWith);
        EXPECT_EQ (decodes.of (c.drawnWith), 1);
        EXPECT_EQ (decodes.of (c.neverDecoded), 0) << "decoded on the way to the remembered size";
    }
}

TEST (SharedArtwork, StaysDecodedWhileAnInstanceLivesAndIsFreedAfterTheLast)
{
    // A weak pointer watches the set without keeping it alive, so expired() tells whether the
    // plug-in itself still holds it.
    std::weak_ptr<const ArtworkSet> decoded;
    {
        SorvaneProcessor stays;
        {
            SorvaneProcessor closes;
            // Taken while both processors live; the shared pointer returned here is gone after
            // this statement, and one processor goes at the next brace.
            decoded = Artwork::acquire (Resolution::x1);
        }
        ASSERT_FALSE (decoded.expired()) << "freed while an instance lives";

        // A reopened editor finds the same images.
        EXPECT_EQ (Artwork::acquire (Resolution::x1), decoded.lock());
    }
    EXPECT_TRUE (decoded.expired()) << "kept after the last instance";
}

TEST (SharedArtwork, ReleasingTheLastInstanceWhileStillDecodingWaitsForTheDecode)
{
    std::weak_ptr<const ArtworkSet> decoding;
    {
        SorvaneProcessor processor;
        // No image is asked for, so nothing here waits for the decode before the processor is
        // destroyed at the closing brace.
        decoding = Artwork::acquire (Resolution::x1);
    }
    EXPECT_TRUE (decoding.expired());

    // Decoding again after the release gives complete images.
    SorvaneProcessor processor;
    const auto again = Artwork::acquire (Resolution::x1);
    EXPECT_EQ (again->vuStrip.get().frameCount(), 128);
    // Frame 127 is the last of 128, so its full 220 by 220 size shows that the strip is complete
    // to its end.
    EXPECT_EQ (again->vuStrip.get().frame (127).getBounds(), juce::Rectangle<int> (220, 220));
}

TEST (SharedArtwork, WithoutAnInstanceNothingKeepsTheArtwork)
{
    // The returned shared pointer is a temporary that dies with this statement, and no processor
    // is alive to hold the set.
    std::weak_ptr<const ArtworkSet> decoded = Artwork::acquire (Resolution::x1);
    EXPECT_TRUE (decoded.expired());
}

TEST (SharedArtwork, ChangingResolutionLetsTheOtherSetGoOnceNoEditorUsesIt)
{
    SorvaneProcessor processor;
    std::weak_ptr<const ArtworkSet> designed = Artwork::acquire (Resolution::x1);
    // Held by a strong pointer, unlike the first set, so acquiring x2 leaves x1 without an owner
    // while x2 stays usable.
    const auto twice = Artwork::acquire (Resolution::x2);

    EXPECT_TRUE (designed.expired());
    EXPECT_TRUE (twice->vuStrip.get().isValid());
}

struct ArtworkSize
{
    Resolution resolution;
    int scale;
    int knobFrame, vuFrame;
    int panelWidth, panelHeight, badgeWidth, badgeHeight, wordmarkWidth, wordmarkHeight;
};

// GoogleTest finds this through the argument's type and uses it to print the parameter; without it
// a failure would show the raw bytes of the struct.
static void PrintTo (const ArtworkSize& size, std::ostream* os)
{
    *os << size.scale << "x";
}

class ArtworkSets : public ::testing::TestWithParam<ArtworkSize>
{
};

TEST_P (ArtworkSets, HoldEveryImageAtTheirScaleWithFramesKnownBeforeDecoding)
{
    const auto& expected = GetParam();
    SorvaneProcessor processor;
    const auto artwork = Artwork::acquire (expected.resolution);

    EXPECT_EQ (artwork->resolution, expected.resolution);
    EXPECT_EQ (artwork->scale, expected.scale);
    // The frame sizes and counts are checked before the first get() on a strip, so they come from
    // the set and not from a decoded image.
    EXPECT_EQ (artwork->knobFrames.frameSize, expected.knobFrame);
    EXPECT_EQ (artwork->knobFrames.frameCount, 128);
    EXPECT_EQ (artwork->vuFrames.frameSize, expected.vuFrame);
    EXPECT_EQ (artwork->vuFrames.frameCount, 128);

    // The pairs hold pointers, so the strips are used in place and not copied.
    for (const auto& [strip, frameSize] : { std::pair (&artwork->knobStrip, expected.knobFrame), std::pair (&artwork->vuStrip, expected.vuFrame) })
    {
        EXPECT_EQ (strip->get().frameSize(), frameSize);
        EXPECT_EQ (strip->get().frameCount(), 128);
        for (const auto frame : { 0, 127 })
            EXPECT_EQ (strip->get().frame (frame).getBounds(), juce::Rectangle<int> (frameSize, frameSize));
    }
    EXPECT_EQ (artwork->panel.get().getBounds(), juce::Rectangle<int> (expected.panelWidth, expected.panelHeight));
    EXPECT_EQ (artwork->badgeLogo.get().getBounds(), juce::Rectangle<int> (expected.badgeWidth, expected.badgeHeight));
    EXPECT_EQ (artwork->makerLogo.get().getBounds(), juce::Rectangle<int> (expected.wordmarkWidth, expected.wordmarkHeight));
}

// Each pixel size in the x2 row is twice the one in the x1 row, such as 251 and 502 for the badge
// height; the frame count stays at 128.
INSTANTIATE_TEST_SUITE_P (BothResolutions,
                          ArtworkSets,
                          ::testing::Values (ArtworkSize { Resolution::x1, 1, 150, 220, 1344, 768, 320, 251, 700, 108 },
                                             ArtworkSize { Resolution::x2, 2, 300, 440, 2688, 1536, 640, 502, 1400, 216 }));

struct ScaleCase
{
    float devicePixelsPerEditorPixel;
    Resolution expected;
};

class ArtworkResolution : public ::testing::TestWithParam<ScaleCase>
{
};

TEST_P (ArtworkResolution, TwiceTheArtworkFrom150PercentUp)
{
    EXPECT_EQ (Artwork::resolutionFor (GetParam().devicePixelsPerEditorPixel), GetParam().expected);
}

// 1.49 and 1.5 sit on either side of the switch, so a moved threshold or a changed comparison
// fails here. At 3.0 the answer is still x2.
INSTANTIATE_TEST_SUITE_P (Zooms,
                          ArtworkResolution,
                          ::testing::Values (ScaleCase { 0.75f, Resolution::x1 },
                                             ScaleCase { 1.0f, Resolution::x1 },
                                             ScaleCase { 1.25f, Resolution::x1 },
                                             ScaleCase { 1.49f, Resolution::x1 },
                                             ScaleCase { 1.5f, Resolution::x2 },
                                             ScaleCase { 2.0f, Resolution::x2 },
                                             ScaleCase { 3.0f, Resolution::x2 }));
