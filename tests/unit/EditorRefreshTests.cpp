/*
 * Drives the editor's periodic refresh by hand and checks what each tick does to the meters, the
 * time text, the duck status and the delete button. A test writes values into the processor's
 * feed, calls tick(), then reads the state of the controls or the number of repaints. A tick
 * consumes the peaks, so a steady signal has to be written again before each one. Levels and
 * depths carry over from tick to tick, which makes the order of writes and ticks within a test
 * matter.
 */
#include "EditorFixture.h"
#include "gui/MeterBallistics.h"

#include <cmath>

class EditorRefresh : public EditorFixture
{
protected:
    // The fixture base is constructed before these members, so the meters already exist when the
    // counters are installed on them.
    RepaintCounter& inputRepaints = RepaintCounter::installOn (part<VUMeter> ("inputMeter"));
    RepaintCounter& duckRepaints = RepaintCounter::installOn (part<DuckMeter> ("duckMeter"));
};

TEST_F (EditorRefresh, SilenceDecaysTheLevelAndStopsRepaintingAtFrameZero)
{
    processor.feed.inputPeak = 1.0f;
    tick();
    ASSERT_GT (part<VUMeter> ("inputMeter").frameIndex, 0);

    int ticks = 0;
    // The limit of 200 keeps the loop from hanging if the needle never comes down. At 0.91 per
    // tick, a fall from 1.0 to 0.01 takes about 49 ticks.
    while (part<VUMeter> ("inputMeter").frameIndex > 0 && ticks < 200)
    {
        const auto before = part<VUMeter> ("inputMeter").level;
        tick();
        ++ticks;
        EXPECT_FLOAT_EQ (part<VUMeter> ("inputMeter").level, before * 0.91f);
    }
    ASSERT_EQ (part<VUMeter> ("inputMeter").frameIndex, 0);
    // Frame 0 is the needle at -40 dB: half a frame above it still rounds down.
    EXPECT_LT (20.0f * std::log10 (part<VUMeter> ("inputMeter").level), -40.0f + 0.5f * 40.0f / 127.0f);

    inputRepaints.repaints = 0;
    tick (30);
    EXPECT_EQ (inputRepaints.repaints, 0);
    // The level goes on decaying below the last visible frame; it is the unchanged frame, not a
    // level of zero, that stops the repaints.
    EXPECT_GT (part<VUMeter> ("inputMeter").level, 0.0f);
}

TEST_F (EditorRefresh, RepaintsAMeterOnlyWhenItsFrameChanges)
{
    processor.feed.inputPeak = 1.0f;
    tick();
    EXPECT_EQ (inputRepaints.repaints, 1);

    // A steady peak settles the needle: once the frame holds, nothing repaints.
    for (int i = 0; i < 100; ++i)
    {
        // Each tick resets the peak to zero, so without this store the needle would fall back
        // instead of settling.
        processor.feed.inputPeak = 1.0f;
        tick();
    }
    inputRepaints.repaints = 0;
    processor.feed.inputPeak = 1.0f;
    tick();
    EXPECT_EQ (inputRepaints.repaints, 0);
}

TEST_F (EditorRefresh, SteadyFullScalePeakSettlesAtFrame117)
{
    for (int i = 0; i < 200; ++i)
    {
        processor.feed.inputPeak = 1.0f;
        processor.feed.outputPeak = 1.0f;
        tick();
    }

    EXPECT_NEAR (part<VUMeter> ("inputMeter").level, 0.707f, 1.0e-4f);
    // 0.707 is about -3 dB, and (40 - 3.01) / 40 x 127 = 117.4, which rounds to 117.
    EXPECT_EQ (part<VUMeter> ("inputMeter").frameIndex, 117);
    EXPECT_EQ (part<VUMeter> ("outputMeter").frameIndex, 117);
}

TEST_F (EditorRefresh, MinusTwentyDecibelsShowsFrame64)
{
    EXPECT_EQ (MeterBallistics::vuFrame (0.1f), 64);

    // The tick multiplies the level by 0.91, so dividing first lands it on 0.1 afterwards.
    part<VUMeter> ("outputMeter").level = 0.1f / 0.91f;
    tick();
    // Exact on purpose: -20 dB is halfway along the scale, at 63.5 frames, so a slightly lower
    // level could round to 63.
    ASSERT_EQ (part<VUMeter> ("outputMeter").level, 0.1f);
    EXPECT_EQ (part<VUMeter> ("outputMeter").frameIndex, 64);
}

TEST_F (EditorRefresh, VuFramesSpanMinusFortyToZeroDecibels)
{
    struct Case
    {
        float level;
        int frame;
    };
    // Zero and negative levels have no logarithm and must give frame 0. 0.001 is -60 dB and 4.0 is
    // about +12 dB, so both are held at the ends of the scale.
    const Case cases[] = { { 0.0f, 0 }, { -1.0f, 0 }, { 0.001f, 0 }, { 0.01f, 0 }, { 1.0f, 127 }, { 4.0f, 127 }, { 0.707f, 117 } };
    for (const auto& c : cases)
        EXPECT_EQ (MeterBallistics::vuFrame (c.level), c.frame) << c.level;
}

// The held depth goes 1.0, 0.88, 0.7744. Times 14 segments that is 14, 12.3 and 10.8, shown as 14,
// 12 and 11, and each change costs one repaint.
TEST_F (EditorRefresh, OneFullDuckHoldsAndFallsBy088PerTick)
{
    processor.feed.duckPeak = 1.0f;
    tick();
    EXPECT_EQ (part<DuckMeter> ("duckMeter").litSegments, 14);
    EXPECT_EQ (duckRepaints.repaints, 1);

    tick();
    EXPECT_EQ (part<DuckMeter> ("duckMeter").litSegments, 12);
    tick();
    EXPECT_EQ (part<DuckMeter> ("duckMeter").litSegments, 11);
    EXPECT_EQ (duckRepaints.repaints, 3);
    EXPECT_EQ (processor.feed.duckPeak.load(), 0.0f);
}

TEST_F (EditorRefresh, DuckDepthOutsideZeroToOneIsClamped)
{
    processor.feed.duckPeak = 3.0f;
    tick();
    EXPECT_FLOAT_EQ (part<DuckMeter> ("duckMeter").heldDepth, 1.0f);

    // Clears the depth held from the first half, which would otherwise still be 0.88 after the
    // next tick and hide the result of the negative peak.
    part<DuckMeter> ("duckMeter").heldDepth = 0.0f;
    processor.feed.duckPeak = -2.0f;
    tick();
    EXPECT_FLOAT_EQ (part<DuckMeter> ("duckMeter").heldDepth, 0.0f);
}

TEST_F (EditorRefresh, TickTakesThePeaksAndResetsThem)
{
    processor.feed.inputPeak = 0.5f;
    processor.feed.outputPeak = 0.25f;
    tick();

    EXPECT_EQ (processor.feed.inputPeak.load(), 0.0f);
    EXPECT_EQ (processor.feed.outputPeak.load(), 0.0f);
    EXPECT_GT (part<VUMeter> ("inputMeter").level, part<VUMeter> ("outputMeter").level);
}

TEST_F (EditorRefresh, SyncedTempoMovesOfHalfAMillisecondOrLessKeepTheTimeText)
{
    setParameter (Param::sync.id, 1.0f);
    processor.feed.targetDelayMs = 500.0f;
    tick();
    ASSERT_EQ (shownText (knob ("timeKnob").slider), "500 ms");

    processor.feed.targetDelayMs = 500.5f;
    tick();
    EXPECT_EQ (shownText (knob ("timeKnob").slider), "500 ms");

    // This is only 0.25 from the previous target but 0.75 from the 500 on show, so the comparison
    // is with the shown time. Small moves therefore add up instead of being lost.
    processor.feed.targetDelayMs = 500.75f;
    tick();
    EXPECT_EQ (shownText (knob ("timeKnob").slider), "500.75 ms");
}

TEST_F (EditorRefresh, FirstTickRunsBothRulesWhateverTheState)
{
    // Change the inputs behind the editor's back, without notifying it.
    processor.parameters.getRawParameterValue (Param::sync.id)->store (0.0f);
    // Storing into the raw value bypasses the parameter's listeners, so only the tick can bring
    // the controls in line.
    processor.parameters.getRawParameterValue (Param::duckSource.id)->store (1.0f);

    tick();

    EXPECT_TRUE (knob ("timeKnob").slider.isEnabled());
    EXPECT_NEAR (knob ("divisionKnob").slider.getAlpha(), 0.4f, 1.0f / 255.0f);
    EXPECT_EQ (part<juce::Label> ("duckStatusLabel").getText(), "NO SC INPUT");
}

TEST_F (EditorRefresh, DeleteConfirmationRunsOutOnTheTimer)
{
    // The "FACTORY" notice: 45 ticks with the button disabled. Only the
    // test's ticks count: the editor's own timer could tick while the click
    // is delivered.
    editor.stopTimer();
    auto& bar = part<PresetBar> ("presetBar");
    part<juce::TextButton> ("deleteButton").triggerClick();
    // triggerClick() only posts the click; the message loop has to run before the button reacts.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
    ASSERT_EQ (bar.deleteTicksLeft(), 45);

    tick (44);
    EXPECT_EQ (bar.deleteTicksLeft(), 1);
    EXPECT_FALSE (part<juce::TextButton> ("deleteButton").isEnabled());
    EXPECT_EQ (part<juce::TextButton> ("deleteButton").getButtonText(), "FACTORY");

    tick();
    EXPECT_FALSE (bar.isDeleteArmed());
    EXPECT_EQ (bar.deleteTicksLeft(), 0);
    EXPECT_TRUE (part<juce::TextButton> ("deleteButton").isEnabled());
    EXPECT_EQ (part<juce::TextButton> ("deleteButton").getButtonText(), "DELETE");
}

TEST_F (EditorRefresh, IdleTicksRepaintNothing)
{
    editor.setVisible (true);
    // The first tick applies the rules whatever the state and may repaint, so it has to come
    // before the counter is installed.
    tick();
    auto& editorRepaints = RepaintCounter::installOn (editor);

    tick (60);
    EXPECT_EQ (editorRepaints.repaints, 0);
}
