/*
 * Measures when echoes leave the engine by sending impulses through it and locating them in the
 * output. ImpulseTiming checks a single echo against the expected delay, set freely or derived
 * from tempo and division, and then the target the engine reports. echoDelays follows a train of
 * sixty impulses, which lets the modulation tests watch the delay move. The last test feeds both
 * sides the same noise and demands identical outputs at depth zero.
 */
#include "EngineHarness.h"

#include <gtest/gtest.h>

using namespace EngineHarness;

namespace
{
constexpr double rate = 48000.0;
// The host's tempo and the time smoother settle before the impulse.
constexpr int settle = 24000;

// The rows without a tempo from the host, which the processor answers,
// are in tests/unit/HostTempoTests.cpp.
struct TimingCase
{
    const char* name;
    bool sync;
    int division;
    float timeMs;
    double bpm;
    double expectedMs;
};

// Synced rows expect 60000 / bpm times the length of the division in quarters: the eighth triplet
// at 120 gives 500 / 3 = 166.7 ms. A half at 30 would last 4000 ms and is held to 2000, where a
// tempo of zero or below ends up too.
const TimingCase timingCases[] = {
    { "FreeTime", false, 4, 250.0f, 120.0, 250.0 },
    { "FreeTimeFraction", false, 4, 333.3f, 120.0, 333.3 },
    { "Half", true, 0, 375, 120.0, 1000.0 },
    { "Quarter", true, 1, 375, 120.0, 500.0 },
    { "DottedQuarter", true, 2, 375, 120.0, 750.0 },
    { "Eighth", true, 3, 375, 120.0, 250.0 },
    { "DottedEighth", true, 4, 375, 120.0, 375.0 },
    { "EighthTriplet", true, 5, 375, 120.0, 1000.0 / 6.0 },
    { "Sixteenth", true, 6, 375, 120.0, 125.0 },
    { "DottedSixteenth", true, 7, 375, 120.0, 187.5 },
    { "TempoZero", true, 4, 375, 0.0, 2000.0 },
    { "TempoNegative", true, 4, 375, -60.0, 2000.0 },
    { "HalfAtThirtyClamped", true, 0, 375, 30.0, 2000.0 },
};

class ImpulseTiming : public ::testing::TestWithParam<TimingCase>
{
};
} // namespace

TEST_P (ImpulseTiming, EchoArrivesAtTheDelayTime)
{
    const auto c = GetParam();
    Engine engine;
    makePlainEcho (engine, c.timeMs);
    setParameters (engine, { { "sync", c.sync ? 1.0f : 0.0f }, { "division", (float) c.division } });
    prepare (engine, rate);
    // As in the processor, the host's tempo arrives with the first block.
    engine.bpm = c.bpm;

    // 333.3 ms is 15998.4 samples, rounded to 15998; the tolerance of one sample covers the lost
    // fraction.
    const int expected = (int) std::lround (c.expectedMs * 0.001 * rate);
    auto io = impulse (2, settle + expected + 2000, settle);
    render (engine, io);

    for (int channel = 0; channel < 2; ++channel)
    {
        // Starting one sample past the impulse keeps the impulse itself out of the search;
        // subtracting settle turns the index into a delay.
        const int found = peakIndex (io, channel, settle + 1) - settle;
        EXPECT_NEAR (found, expected, 1) << "channel " << channel;
        // An index alone proves little, as a near-silent output has a largest sample too, so the
        // peak must also be loud.
        EXPECT_GT (peakIn (io, channel, settle + found - 1, settle + found + 2), 0.5f);
    }
    // Held to 0.001 ms, much finer than the 0.021 ms of one sample that the peak search can
    // resolve.
    EXPECT_NEAR (targetDelayMs (engine), c.expectedMs, 1.0e-3);
}

INSTANTIATE_TEST_SUITE_P (TempoDivisionsAndClamps,
                          ImpulseTiming,
                          ::testing::ValuesIn (timingCases),
                          [] (const auto& testInfo)
                          { return std::string (testInfo.param.name); });

namespace
{
// Impulses every 60 ms into both channels; returns each channel's echo
// delays in ms, found as the centre of each echo.
std::vector<std::vector<double>> echoDelays (float timeMs, float depthMs, float rateHz)
{
    Engine engine;
    makePlainEcho (engine, timeMs);
    setParameters (engine, { { "modDepth", depthMs }, { "modRate", rateHz } });
    prepare (engine, rate);

    // Impulses are 2880 samples apart and the search windows at most 1000 long, so an echo's
    // window does not reach its neighbour's echo.
    const int spacing = (int) (0.06 * rate);
    const int count = 60;
    auto io = silence (2, spacing * (count + 2) + (int) (timeMs * 0.001 * rate) + 2000);
    for (int k = 0; k < count; ++k)
        for (int channel = 0; channel < 2; ++channel)
            io.setSample (channel, k * spacing, 1.0f);
    render (engine, io);

    std::vector<std::vector<double>> delays (2);
    const int nominal = (int) (timeMs * 0.001 * rate);
    for (int k = 0; k < count; ++k)
        for (int channel = 0; channel < 2; ++channel)
        {
            // 500 samples are 10.4 ms, enough for a swing of 8.12 ms to either side. At short
            // times the window would open before the impulse, so its start is held to one sample
            // after it.
            const int from = k * spacing + nominal - 500;
            const double centre = centroid (io, channel, std::max (from, k * spacing + 1), k * spacing + nominal + 500);
            delays[(size_t) channel].push_back ((centre - k * spacing) * 1000.0 / rate);
        }
    return delays;
}
} // namespace

TEST (Modulation, DepthEightSwingsBothLinesWithinTheirBounds)
{
    const auto delays = echoDelays (500.0f, 8.0f, 2.0f);
    for (const auto& channel : delays)
    {
        const auto [low, high] = std::minmax_element (channel.begin(), channel.end());
        // Main swing of 8 ms plus the flutter ceiling of 0.12 ms, one sample of slack.
        EXPECT_GE (*low, 500.0 - 8.12 - 1000.0 / rate);
        EXPECT_LE (*high, 500.0 + 8.12 + 1000.0 / rate);
        // Without this a delay that stands still would pass the two bounds above; the full range
        // is about 16 ms.
        EXPECT_GT (*high - *low, 10.0) << "the modulation should swing most of its range";
    }
    // The right oscillator runs at 0.85 of the rate and a quarter turn ahead.
    EXPECT_GT (std::abs (delays[0][3] - delays[1][3]), 1.0);
}

TEST (Modulation, ShortTimesNeverFallBelowOneMillisecond)
{
    // A swing of 8 ms around 1 ms would reach below zero, so the lower half must be cut off at 1
    // ms; the upper bound is 1 + 8 + 0.12 ms.
    const auto delays = echoDelays (1.0f, 8.0f, 2.0f);
    for (const auto& channel : delays)
        for (double ms : channel)
        {
            EXPECT_GE (ms, 1.0 - 1000.0 / rate);
            EXPECT_LE (ms, 9.12 + 1000.0 / rate);
        }
}

TEST (Modulation, DepthZeroRunsBothLinesAtTheSameDelay)
{
    Engine engine;
    makePlainEcho (engine, 300.0f, 60.0f);
    setParameters (engine, { { "modDepth", 0.0f }, { "modRate", 2.0f } });
    prepare (engine, rate);

    juce::Random random (11);
    auto io = silence (2, (int) rate * 2);
    for (int i = 0; i < 4800; ++i)
    {
        const float x = random.nextFloat() - 0.5f;
        io.setSample (0, i, x);
        io.setSample (1, i, x);
    }
    render (engine, io);
    // The second buffer refers to the right channel's samples without copying them, so the
    // comparison is left against right. Exact equality is asked for, as both lines should do the
    // same arithmetic.
    EXPECT_EQ (maxDifference (io, juce::AudioBuffer<float> (io.getArrayOfWritePointers() + 1, 1, io.getNumSamples()), 1), 0.0f);
    // Looks at the first echo, 300 ms or 14400 samples in, so that two silent channels cannot pass
    // as equal.
    EXPECT_GT (io.getMagnitude (0, 14400, 4800), 0.05f);
}
