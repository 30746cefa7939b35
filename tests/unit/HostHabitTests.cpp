/*
 * Checks the processor against hosts that exceed the announced block size, send empty blocks or
 * ask for the tail. Renders are compared between separate processors given the same settings and
 * input, so a difference can only come from how the blocks were cut or from the empty block. These
 * comparisons allow no difference at all.
 */
#include "ProcessorHarness.h"

#include <gtest/gtest.h>

using namespace ProcessorHarness;

// What a host does that only the processor sees: blocks longer than it
// announced, empty blocks, the tail it asks for. (Block sizes, preparing
// again and sample rates, which the engine alone answers, are in
// tests/engine/EngineHostHabitTests.cpp.)
namespace
{
constexpr double rate = 48000.0;

// Four channels: two main, two sidechain. A new processor for each call leaves no state from an
// earlier render.
juce::AudioBuffer<float> renderInBlocks (const std::vector<int>& blockSizes, int preparedMaximum = 4096)
{
    SorvaneProcessor processor;
    setParameters (processor, everythingOn());
    prepare (processor, rate, preparedMaximum, 2, 2);
    auto io = programme (4, (int) rate);
    render (processor, io, blockSizes);
    return io;
}
} // namespace

TEST (HostHabits, LongerBlockThanPreparedStillRendersTheSame)
{
    const auto reference = renderInBlocks ({ (int) rate });
    const auto oversize = renderInBlocks ({ 8192 }, 64);
    EXPECT_EQ (maxDifference (oversize, reference, 2), 0.0f);
}

TEST (HostHabits, EmptyBlockChangesNothing)
{
    SorvaneProcessor processor;
    setParameters (processor, everythingOn());
    prepare (processor, rate, 512, 2, 2);

    auto io = programme (4, 4096);
    render (processor, io, 512);
    const float inputPeak = processor.feed.inputPeak.load();
    const bool sidechain = processor.feed.sidechainActive.load();
    const float delayMs = processor.feed.targetDelayMs.load();
    // A marker: if the empty block published a peak, it would overwrite this value.
    processor.feed.inputPeak.store (0.123f);

    juce::AudioBuffer<float> empty (4, 0);
    juce::MidiBuffer midi;
    processor.processBlock (empty, midi);
    EXPECT_EQ (processor.feed.inputPeak.load(), 0.123f);
    EXPECT_EQ (processor.feed.sidechainActive.load(), sidechain);
    EXPECT_EQ (processor.feed.targetDelayMs.load(), delayMs);
    // The first render did publish a peak, so the feed was in use before the marker went in.
    EXPECT_GT (inputPeak, 0.0f);

    // And the stream carries on as if it had not come.
    SorvaneProcessor twin;
    setParameters (twin, everythingOn());
    prepare (twin, rate, 512, 2, 2);
    auto twinIo = programme (4, 4096);
    render (twin, twinIo, 512);
    auto next = programme (4, 2048);
    auto twinNext = next;
    render (processor, next, 512);
    render (twin, twinNext, 512);
    EXPECT_EQ (maxDifference (next, twinNext, 2), 0.0f);
}

TEST (HostHabits, TailLengthFollowsFeedbackAndTime)
{
    // At 50 % an echo falls to a thousandth after ln 1000 / ln 2 = 9.97 repeats; at 500 ms that is
    // 4.98 s, plus 0.05. At 95 % and 2 s the same sum gives about 269 s, but 60 is expected, a
    // ceiling. No feedback, or bypass, leaves 0.05.
    const struct
    {
        std::vector<Setting> settings;
        double expected;
    } cases[] = {
        { { { "feedback", 95 }, { "sync", 0 }, { "timeMs", 2000 } }, 60.0 },
        { { { "feedback", 0 } }, 0.05 },
        { { { "feedback", 60 }, { "bypass", 1 } }, 0.05 },
        { { { "feedback", 50 }, { "sync", 0 }, { "timeMs", 500 } }, 0.5 * 6.907755278982137 / std::log (2.0) + 0.05 },
    };
    for (const auto& c : cases)
    {
        SorvaneProcessor processor;
        setParameters (processor, c.settings);
        EXPECT_NEAR (processor.getTailLengthSeconds(), c.expected, 1.0e-6);
    }
}
