/*
 * Puts the engine through what hosts do differently: how they cut up the audio, whether they
 * prepare more than once, and which sample rate they choose. The first two are checked by
 * rendering the same input along two paths and demanding identical output. The sample rates are
 * checked by measuring where echoes land, then by running a busy setup and bounding its output.
 * Four-channel buffers hold the stereo main signal first and the stereo sidechain after it.
 */
#include "EngineHarness.h"

#include <gtest/gtest.h>

using namespace EngineHarness;

namespace
{
constexpr double rate = 48000.0;

juce::AudioBuffer<float> renderInBlocks (const std::vector<int>& blockSizes)
{
    Engine engine;
    setParameters (engine, everythingOn());
    prepare (engine, rate, 2, 2);
    auto io = programme (4, (int) rate);
    render (engine, io, blockSizes);
    return io;
}

struct BlockCase
{
    const char* name;
    std::vector<int> sizes;
};

class HostBlockSizes : public ::testing::TestWithParam<BlockCase>
{
};
} // namespace

TEST_P (HostBlockSizes, GiveTheSameOutputAsOneLongBlock)
{
    const auto reference = renderInBlocks ({ (int) rate });
    const auto split = renderInBlocks (GetParam().sizes);
    // Zero tolerance means that no smoothing, modulation or envelope step may depend on where a
    // block happens to end.
    EXPECT_EQ (maxDifference (split, reference, 2), 0.0f);
}

// The second of audio is not a multiple of 4096, so that case also ends on a shorter block: 48000
// = 11 * 4096 + 2944.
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

TEST (HostHabits, PreparingTwiceStartsAfresh)
{
    const auto fresh = []()
    {
        Engine engine;
        setParameters (engine, everythingOn());
        prepare (engine, rate, 2, 2);
        auto io = impulse (4, 24000, 10);
        render (engine, io, 512);
        return io;
    }();

    Engine engine;
    setParameters (engine, everythingOn());
    prepare (engine, rate, 2, 2);
    // Loud material fills the engine's state first, so that anything surviving the second prepare
    // would show up in the impulse's output.
    auto noise = programme (4, 24000);
    render (engine, noise, 512);
    prepare (engine, rate, 2, 2);
    auto io = impulse (4, 24000, 10);
    render (engine, io, 512);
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
        Engine engine;
        makePlainEcho (engine, ms);
        prepare (engine, sampleRate);
        auto io = impulse (2, (int) (sampleRate * 0.25), 0);
        render (engine, io);
        return peakIndex (io, 0, 1);
    };
    // At 11025 Hz, 50 ms is 551.25 samples and rounds to 551; the one-sample tolerance covers the
    // rounding of the two echo times.
    EXPECT_NEAR (echoPeak (100.0f) - echoPeak (50.0f), (double) std::lround (0.05 * sampleRate), 1);
    // The wider tolerance leaves room for the filter delay, which does not cancel in a single echo
    // time.
    EXPECT_NEAR (echoPeak (50.0f), (double) std::lround (0.05 * sampleRate), 3);

    // Everything on at this rate too.
    Engine busy;
    setParameters (busy, everythingOn());
    prepare (busy, sampleRate, 2, 2);
    auto noise = programme (4, (int) sampleRate);
    render (busy, noise, 512);
    // The limit of 10 also catches feedback that grows without yet overflowing.
    for (int c = 0; c < 2; ++c)
        for (int i = 0; i < noise.getNumSamples(); ++i)
            ASSERT_TRUE (std::isfinite (noise.getSample (c, i)) && std::abs (noise.getSample (c, i)) < 10.0f);
}

INSTANTIATE_TEST_SUITE_P (EightToOneNinetyTwoKilohertz,
                          SampleRates,
                          ::testing::Values (8000.0, 11025.0, 22050.0, 44100.0, 48000.0, 88200.0, 96000.0, 176400.0, 192000.0),
                          [] (const auto& testInfo)
                          { return std::to_string ((int) testInfo.param); });
