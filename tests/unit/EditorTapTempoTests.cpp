/*
 * Checks how the times between taps become a delay time, first in the calculation alone and then
 * through the editor's button. The table test feeds tap times in milliseconds to a TapTempo and
 * looks at the answer to the last one. The fixture tests put a settable number in place of the
 * time section's clock, click the button at chosen moments, and read the parameters, the knob's
 * text and the gestures counted by a processor listener.
 */
#include "EditorFixture.h"
#include "GestureCounter.h"
#include "gui/TapTempo.h"

#include <optional>
#include <vector>

TEST (TapTempoRule, AveragesTheRecentIntervalsOfOneCount)
{
    struct Case
    {
        const char* rule;
        std::vector<double> tapsMs;
        std::optional<double> lastGives;
    };
    // With six taps there are five intervals, and the first, 1000 ms, drops out, leaving four of
    // 100 ms. From 300 to 2301 is 2001 ms, just past the limit, while exactly 2000 ms is still an
    // interval.
    const Case cases[] = {
        { "one tap gives nothing", { 1000.0 }, std::nullopt },
        { "two taps give their interval", { 1000.0, 1400.0 }, 400.0 },
        { "three taps give the average interval", { 0.0, 400.0, 1000.0 }, 500.0 },
        { "only the last four intervals count", { 0.0, 1000.0, 1100.0, 1200.0, 1300.0, 1400.0 }, 100.0 },
        { "a pause over 2 s starts a new count", { 0.0, 300.0, 2301.0 }, std::nullopt },
        { "and the new count gives its own time", { 0.0, 300.0, 2301.0, 2551.0 }, 250.0 },
        { "a pause of exactly 2 s still counts", { 0.0, 2000.0 }, 2000.0 },
        { "taps closer than 1 ms give 1 ms", { 5.0, 5.0 }, 1.0 },
        { "a clock that went back starts a new count", { 500.0, 100.0 }, std::nullopt },
    };

    for (const auto& c : cases)
    {
        // Each row needs a fresh object, as taps remembered from the row before would join its
        // count.
        TapTempo tempo;
        std::optional<double> last;
        for (const auto tap : c.tapsMs)
            last = tempo.tap (tap);
        EXPECT_EQ (last, c.lastGives) << c.rule;
    }
}

class EditorTapTempo : public EditorFixture
{
protected:
    EditorTapTempo()
    {
        // Without this, the editor's timer could fire while tapAt() runs the message loop.
        editor.stopTimer();
        part<TimeSection> ("timeSection").setTapClock ([this]
                                                       { return nowMs; });
        processor.addListener (&gestures);
    }

    // The counter is destroyed before the base fixture is, so the processor must let go of it
    // here.
    ~EditorTapTempo() override { processor.removeListener (&gestures); }

    // triggerClick() only posts a message. The clock must therefore be set before it, and the loop
    // must run before a test reads the result.
    void tapAt (double ms)
    {
        nowMs = ms;
        part<juce::TextButton> ("tapButton").triggerClick();
        juce::MessageManager::getInstance()->runDispatchLoopUntil (10);
    }

    int hostIndexOf (const char* parameterID) { return processor.parameters.getParameter (parameterID)->getParameterIndex(); }

    double nowMs = 0.0;
    GestureCounter gestures;
};

TEST_F (EditorTapTempo, TapsSetTheFreeTimeTurnSyncOffAndShowInTime)
{
    setParameter (Param::sync.id, 1.0f);
    setParameter (Param::timeMs.id, 375.0f);
    tick();

    tapAt (10000.0);
    EXPECT_FLOAT_EQ (parameterValue (Param::timeMs.id), 375.0f) << "one tap sets nothing";
    EXPECT_FLOAT_EQ (parameterValue (Param::sync.id), 1.0f);

    // The second tap gives 450 ms and the third (450 + 500) / 2 = 475 ms.
    tapAt (10450.0);
    tapAt (10950.0);
    EXPECT_NEAR (parameterValue (Param::timeMs.id), 475.0f, 0.05f);
    EXPECT_FLOAT_EQ (parameterValue (Param::sync.id), 0.0f);
    EXPECT_EQ (shownText (knob ("timeKnob").slider), "475.0 ms");
    EXPECT_TRUE (knob ("timeKnob").slider.isEnabled());

    // Each change reached the host inside a gesture of its own.
    const auto time = hostIndexOf (Param::timeMs.id), sync = hostIndexOf (Param::sync.id);
    // Two of the three taps gave a time, so there are two gestures for it. Sync has one, since the
    // third tap found it already off.
    EXPECT_EQ (gestures.begins[time], 2);
    EXPECT_EQ (gestures.ends[time], 2);
    EXPECT_EQ (gestures.begins[sync], 1);
    EXPECT_EQ (gestures.ends[sync], 1);
}

TEST_F (EditorTapTempo, TheTappedTimeStaysWithinOneToTwoThousandMilliseconds)
{
    tapAt (1000.0);
    tapAt (1000.2);
    EXPECT_FLOAT_EQ (parameterValue (Param::timeMs.id), 1.0f);

    // This tap comes 3999.8 ms after the last, so it starts a new count and the next interval is
    // exactly 2000 ms.
    tapAt (5000.0);
    tapAt (7000.0);
    EXPECT_FLOAT_EQ (parameterValue (Param::timeMs.id), 2000.0f);
}

TEST_F (EditorTapTempo, TheButtonSitsBelowTheModeBoxAndMovesNothing)
{
    EXPECT_EQ (boundsInEditor ("tapButton"), juce::Rectangle<int> (46, 220, 100, 30));
    EXPECT_EQ (part<juce::TextButton> ("tapButton").getButtonText(), "TAP");
    EXPECT_TRUE (part<juce::TextButton> ("tapButton").getTriggeredOnMouseDown()) << "a tap counts when pressed";
}
