/*
 * Runs the whole processor through the ways a host may call it: blocks of many lengths, blocks
 * longer than announced, empty blocks, a second prepareToPlay and a range of sample rates. Most
 * tests render the same input twice, once in a plain way and once with the habit in question, and
 * allow no difference at all. That works because the settings are fixed and the input comes from a
 * seeded generator. Each render starts from a new processor, with its parameters set before it is
 * prepared.
 */
#include "EngineHarness.h"

#include <gtest/gtest.h>

using namespace EngineHarness;

namespace
{
constexpr double rate = 48000.0;

// Every feature on, a stereo sidechain, settings fixed before prepareToPlay.
void setEverythingOn (SorvaneProcessor& processor)
{
    setParameters (processor, { { "mode", 2 }, { "feedback", 85 }, { "saturation", 0.8f }, { "modDepth", 6 }, { "modRate", 1.7f }, { "ducking", 0.9f }, { "duckSource", 1 }, { "duckSens", 12 }, { "mix", 55 }, { "outputDb", -4 }, { "tone", 4000 }, { "hpf", 250 } });
}

// The fixed seed makes calls with the same arguments return the same samples, on which the exact
// comparisons rest. One random sequence runs through the channels in turn, so they differ from
// each other. The first 2000 of every 9000 samples are loud, within 0.4 of zero, and the rest stay
// within 0.025.
juce::AudioBuffer<float> programme (int channels, int length)
{
    juce::AudioBuffer<float> io (channels, length);
    juce::Random random (21);
    for (int c = 0; c < channels; ++c)
        for (int i = 0; i < length; ++i)
            io.setSample (c, i, (i % 9000 < 2000 ? 0.8f : 0.05f) * (random.nextFloat() - 0.5f));
    return io;
}

// Renders one second with two main and two sidechain channels. The result replaces the input in
// the same buffer, so callers compare only the first two channels.
juce::AudioBuffer<float> renderInBlocks (std::vector<int> blockSizes, int preparedMaximum = 4096)
{
    SorvaneProcessor processor;
    setEverythingOn (processor);
    prepare (processor, rate, preparedMaximum, 2, 2);
    auto io = programme (4, (int) rate);
    render (processor, io, std::move (blockSizes));
    return io;
}

struct BlockCase
{
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    std::vector<int> sizes;
};

class HostBlockSizes : public ::testing::TestWithParam<BlockCase>
{
};
} // namespace

TEST_P (HostBlockSizes, GiveTheSameOutputAsOneLongBlock)
{
    // One block of 48000 samples, itself far longer than the 4096 prepared for. The reference thus
    // relies on over-long blocks being handled, too.
    const auto reference = renderInBlocks ({ (int) rate });
    const auto split = renderInBlocks (GetParam().sizes);
    // Zero tolerance: anything updated once a block instead of at fixed sample positions would
    // show here.
    EXPECT_EQ (maxDifference (split, reference, 2), 0.0f);
}

INSTANTIATE_TEST_SUITE_P (Habits,
                          HostBlockSizes,
                          ::testing::Values (BlockCase { "One", { 1 } },
                                             BlockCase { "Fifteen", { 15 } },
                                             BlockCase { "Sixteen", { 16 } },
                                             BlockCase { "Seventeen", { 17 } },
                                             BlockCase { "FourThousandNinetySix", { 4096 } },
                                             BlockCase { "ChangingEveryCall", { 7, 300, 1, 64, 513, 16, 2, 1024, 33 } }),
                          [] (const auto& testInfo)
                          { return std::string (testInfo.param.name); });

TEST (HostHabits, LongerBlockThanPreparedStillRendersTheSame)
{
    const auto reference = renderInBlocks ({ (int) rate });
    // Blocks 128 times as long as the 64 samples announced.
    const auto oversize = renderInBlocks ({ 8192 }, 64);
    EXPECT_EQ (maxDifference (oversize, reference, 2), 0.0f);
}

TEST (HostHabits, EmptyBlockChangesNothing)
{
    SorvaneProcessor processor;
    setEverythingOn (processor);
    prepare (processor, rate, 512, 2, 2);

    auto io = programme (4, 4096);
    render (processor, io, 512);
    const float inputPeak = processor.feed.inputPeak.load();
    const bool sidechain = processor.feed.sidechainActive.load();
    const float delayMs = processor.feed.targetDelayMs.load();
    // A marker in place of the measured peak: an empty block that stored a peak of 0 would wipe it
    // out.
    processor.feed.inputPeak.store (0.123f);

    juce::AudioBuffer<float> empty (4, 0);
    juce::MidiBuffer midi;
    processor.processBlock (empty, midi);
    EXPECT_EQ (processor.feed.inputPeak.load(), 0.123f);
    EXPECT_EQ (processor.feed.sidechainActive.load(), sidechain);
    EXPECT_EQ (processor.feed.targetDelayMs.load(), delayMs);
    // Shows that the first render did reach the feed, so the checks above are not made on a
    // processor that never ran.
    EXPECT_GT (inputPeak, 0.0f);

    // And the stream carries on as if it had not come.
    SorvaneProcessor twin;
    // The twin gets the same settings and blocks, all but the empty one.
    setEverythingOn (twin);
    prepare (twin, rate, 512, 2, 2);
    auto twinIo = programme (4, 4096);
    render (twin, twinIo, 512);
    auto next = programme (4, 2048);
    // Copied before rendering, since render overwrites its buffer.
    auto twinNext = next;
    render (processor, next, 512);
    render (twin, twinNext, 512);
    EXPECT_EQ (maxDifference (next, twinNext, 2), 0.0f);
}

TEST (HostHabits, PreparingTwiceStartsAfresh)
{
    // The reference: a processor that has heard nothing before the impulse.
    const auto fresh = []()
    {
        SorvaneProcessor processor;
        setEverythingOn (processor);
        prepare (processor, rate, 512, 2, 2);
        auto io = impulse (4, 24000, 10);
        render (processor, io, 512);
        return io;
    }();

    SorvaneProcessor processor;
    setEverythingOn (processor);
    prepare (processor, rate, 512, 2, 2);
    auto noise = programme (4, 24000);
    render (processor, noise, 512);
    // Same rate and block size as before, so nothing but the call itself can prompt a reset. Any
    // noise left in the delay would sound in the impulse render below.
    processor.prepareToPlay (rate, 512);
    auto io = impulse (4, 24000, 10);
    render (processor, io, 512);
    EXPECT_EQ (maxDifference (io, fresh, 2), 0.0f);
}

namespace
{
class SampleRates : public ::testing::TestWithParam<double>
{
};
} // namespace

TEST_P (SampleRates, EchoTimingHoldsAndOutputStaysFinite)
{
    const double sampleRate = GetParam();
    // The tone filter's own delay grows with the rate; the difference of
    // two echo times cancels it.
    const auto echoPeak = [sampleRate] (float ms)
    {
        SorvaneProcessor processor;
        makePlainEcho (processor, ms);
        prepare (processor, sampleRate, 512);
        // A quarter of a second, long enough for the 100 ms echo.
        auto io = impulse (2, (int) (sampleRate * 0.25), 0);
        render (processor, io);
        return peakIndex (io, 0, 1);
    };
    // One sample of tolerance for rounding: at 11025 Hz the echoes fall at 1102.5 and 551.25
    // samples, neither of them whole.
    EXPECT_NEAR (echoPeak (100.0f) - echoPeak (50.0f), std::lround (0.05 * sampleRate), 1);
    // A single echo time still contains the filter's delay, hence the wider tolerance.
    EXPECT_NEAR (echoPeak (50.0f), std::lround (0.05 * sampleRate), 3);

    // Everything on at this rate too.
    SorvaneProcessor busy;
    setEverythingOn (busy);
    prepare (busy, sampleRate, 512, 2, 2);
    auto noise = programme (4, (int) sampleRate);
    render (busy, noise, 512);
    for (int c = 0; c < 2; ++c)
        for (int i = 0; i < noise.getNumSamples(); ++i)
            ASSERT_TRUE (std::isfinite (noise.getSample (c, i)) && std::abs (noise.getSample (c, i)) < 10.0f);
}

// The cast gives names such as 44100; a double would print as 44100.000000, and a dot is not
// allowed in a test name.
INSTANTIATE_TEST_SUITE_P (EightToOneNinetyTwoKilohertz,
                          SampleRates,
                          ::testing::Values (8000.0, 11025.0, 22050.0, 44100.0, 48000.0, 88200.0, 96000.0, 176400.0, 192000.0),
                          [] (const auto& testInfo)
                          { return std::to_string ((int) testInfo.param); });

TEST (HostHabits, TailLengthFollowsFeedbackAndTime)
{
    // The last row is the formula at work: 6.9078 is ln 1000, so at 50 % feedback the repeats need
    // 6.9078 / 0.6931 = 9.97 passes to fall to a thousandth. At 0.5 s each, plus 0.05, that makes
    // 5.03 s. The first row would come to about 269 s and is held at 60. Without feedback, or
    // bypassed, 0.05 s remains.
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
        // No prepare call: the tail must follow from the parameters alone.
        setParameters (processor, c.settings);
        EXPECT_NEAR (processor.getTailLengthSeconds(), c.expected, 1.0e-6);
    }
}
