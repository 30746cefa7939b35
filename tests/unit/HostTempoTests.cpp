/*
 * Checks where a synced echo lands when the host reports no tempo, either because there is no play
 * head or because it gives none. An impulse goes in and its echo is looked for one beat at 138 BPM
 * later.
 */
#include "ProcessorHarness.h"

#include <gtest/gtest.h>

using namespace ProcessorHarness;

namespace
{
constexpr double rate = 48000.0;
constexpr int settle = 24000;

// Synced times when the host gives no tempo: the processor keeps the one it
// had, 138 BPM for a fresh instance. (The engine's timing with a tempo is
// in tests/engine/EngineTimingTests.cpp.)
struct TempoCase
{
    const char* name;
    bool playHead;
    double expectedMs;
};

const TempoCase tempoCases[] = {
    { "NoPlayHead", false, 60000.0 / 138.0 },
    { "PlayHeadWithoutTempo", true, 60000.0 / 138.0 },
};

class HostWithoutTempo : public ::testing::TestWithParam<TempoCase>
{
};
} // namespace

TEST_P (HostWithoutTempo, EchoArrivesAtTheLastTempo)
{
    const auto c = GetParam();
    SorvaneProcessor processor;
    TestPlayHead playHead;
    if (c.playHead)
        processor.setPlayHead (&playHead);
    // 375 ms would put the echo at 18000 samples; synced, one beat is 434.78 ms, or 20870 samples,
    // so the two cannot be confused.
    makePlainEcho (processor, 375.0f);
    setParameters (processor, { { "sync", 1.0f }, { "division", 1.0f } });
    prepare (processor, rate, 512);

    const int expected = (int) std::lround (c.expectedMs * 0.001 * rate);
    auto io = impulse (2, settle + expected + 2000, settle);
    render (processor, io);

    for (int channel = 0; channel < 2; ++channel)
    {
        // The search begins one sample after the impulse, so the impulse itself cannot be taken
        // for its echo.
        const int found = peakIndex (io, channel, settle + 1) - settle;
        EXPECT_NEAR (found, expected, 1) << "channel " << channel;
        EXPECT_GT (peakIn (io, channel, settle + found - 1, settle + found + 2), 0.5f);
    }
    EXPECT_NEAR (processor.feed.targetDelayMs.load(), c.expectedMs, 1.0e-3);
}

INSTANTIATE_TEST_SUITE_P (TempoDivisionsAndClamps,
                          HostWithoutTempo,
                          ::testing::ValuesIn (tempoCases),
                          [] (const auto& testInfo)
                          { return std::string (testInfo.param.name); });
