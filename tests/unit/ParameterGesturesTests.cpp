/*
 * Checks which change gestures a host is told of when parameters are written in a step or by
 * loading a preset. The fixture listens to the processor through a counter, so each test acts on
 * the processor and then reads what the counter recorded.
 */
#include "GestureCounter.h"
#include "ScopedConfigHome.h"
#include "plugin/PluginProcessor.h"

#include <gtest/gtest.h>

namespace
{
class ParameterGesturesTest : public testing::Test
{
protected:
    ParameterGesturesTest() { processor.addListener (&host); }
    ~ParameterGesturesTest() override { processor.removeListener (&host); }

    int indexOf (const char* id) { return processor.parameters.getParameter (id)->getParameterIndex(); }
    float valueOf (const char* id) { return processor.parameters.getRawParameterValue (id)->load(); }

    // The order of members matters: the config home is in place before the processor is built and
    // goes after it. The host is destroyed before the processor, so the destructor has to remove
    // it as a listener first.
    ScopedConfigHome configHome;
    SorvaneProcessor processor;
    GestureCounter host;
};
} // namespace

TEST_F (ParameterGesturesTest, AStepWritesEachValueInAGestureOfItsOwnAndTellsWhatMoved)
{
    processor.presetManager.loadFactory (initialPresetIndex);
    // Forgets the gestures that loading the preset caused, so that only those of the step are
    // compared.
    host = {};

    // The unknown id leaves no trace. Mode already has its value, so it gets a gesture but is
    // absent from the returned moves.
    const auto moved = processor.gestures.writeStep ({ { Param::sync, false },
                                                       { "noSuchParameter", 1.0f },
                                                       { Param::mode, StereoMode::pingPong }, // already so
                                                       { Param::timeMs, 812.3f } });

    const auto sync = juce::String (indexOf ("sync")), mode = juce::String (indexOf ("mode")), time = juce::String (indexOf ("timeMs"));
    const std::vector<juce::String> told = { "begin " + sync, "set " + sync, "end " + sync, "begin " + mode, "set " + mode, "end " + mode, "begin " + time, "set " + time, "end " + time };
    EXPECT_EQ (host.inOrder, told);

    // The new time is read back because the moves are compared exactly, and the stored float may
    // differ slightly from 812.3.
    const std::vector<ParameterGestures::Moved> expectedMoves = { { "sync", 1.0f, 0.0f }, { "timeMs", 375.0f, valueOf ("timeMs") } };
    EXPECT_EQ (moved, expectedMoves);
    EXPECT_FLOAT_EQ (valueOf ("timeMs"), 812.3f);
}

TEST_F (ParameterGesturesTest, APresetIsOneGesturePerValueItCarriesAndNoneForBypass)
{
    processor.presetManager.loadFactory (17);
    for (const auto* id : Param::ids)
    {
        const auto expected = Param::sameId (id, Param::bypass.id) ? 0 : 1;
        EXPECT_EQ (host.begins[indexOf (id)], expected) << id;
        EXPECT_EQ (host.ends[indexOf (id)], expected) << id;
    }
}
