/*
 * Sends audio through the hosted plug-in and checks the result sample by sample: first where an
 * impulse's echo lands, then that bypass hands back its input unchanged. Both tests set parameters
 * as text and run other audio through before measuring, so the buffer they judge starts once the
 * ramps are over.
 */
#include "HostFixture.h"

#include <gtest/gtest.h>

namespace
{
constexpr double rate = 48000.0;
constexpr int blockSize = 512;
} // namespace

TEST (EngineThroughHost, ImpulseComesBackAtTheSyncedDelay)
{
    auto host = HostedSorvane::create();
    ASSERT_NE (host, nullptr);
    // A plain echo of a dotted eighth at 100 BPM: 450 ms.
    const std::pair<const char*, const char*> settings[] = { { "sync", "On" }, { "division", "1/8D" }, { "mode", "Stereo" }, { "feedback", "0" }, { "tone", "18000" }, { "hpf", "20" }, { "modDepth", "0" }, { "saturation", "0" }, { "mix", "100" } };
    for (const auto& [id, text] : settings)
        host->setText (id, text);

    TempoPlayHead playHead (100.0, rate);
    // Let the tempo, the time glide and the filter ramps settle.
    auto settle = silentStereo ((int) rate);
    host->processInBlocks (settle, blockSize, &playHead);

    // At 48 kHz the 450 ms come to 21600 samples. The 4096 samples beyond leave room for a peak
    // that arrives late, which then fails on its position.
    const int expected = (int) std::lround (0.45 * rate);
    auto io = silentStereo (expected + 4096);
    for (int c = 0; c < 2; ++c)
        io.setSample (c, 0, 1.0f);
    host->processInBlocks (io, blockSize, &playHead);

    for (int c = 0; c < 2; ++c)
    {
        // The search starts at sample 1 because the impulse itself went in at sample 0.
        int peak = 1;
        for (int i = 1; i < io.getNumSamples(); ++i)
            if (std::abs (io.getSample (c, i)) > std::abs (io.getSample (c, peak)))
                peak = i;
        EXPECT_NEAR (peak, expected, 1) << "channel " << c;
        EXPECT_GT (io.getSample (c, peak), 0.5f);
    }
}

TEST (EngineThroughHost, BypassGivesTheInputBitForBit)
{
    auto host = HostedSorvane::create();
    ASSERT_NE (host, nullptr);
    const std::pair<const char*, const char*> settings[] = { { "feedback", "90" }, { "saturation", "1" }, { "mix", "80" }, { "outputDb", "9" }, { "modDepth", "8" }, { "mode", "Cross" } };
    for (const auto& [id, text] : settings)
        host->setText (id, text);

    // Fill the lines, then switch bypass on and let its ramp pass.
    juce::Random random (13);
    // The generator is captured by reference, so each call carries on its sequence and the three
    // buffers differ; values lie from -0.5 up to 0.5.
    const auto noise = [&random] (int length)
    {
        juce::AudioBuffer<float> buffer (2, length);
        for (int c = 0; c < 2; ++c)
            for (int i = 0; i < length; ++i)
                buffer.setSample (c, i, random.nextFloat() - 0.5f);
        return buffer;
    };
    auto warmUp = noise ((int) rate);
    host->processInBlocks (warmUp, blockSize);
    host->setText ("bypass", "On");
    auto ramp = noise (blockSize * 2);
    host->processInBlocks (ramp, blockSize);

    auto io = noise ((int) rate);
    // Processing overwrites io in place, so the input is copied first.
    const auto input = io;
    host->processInBlocks (io, blockSize);
    for (int c = 0; c < 2; ++c)
        for (int i = 0; i < io.getNumSamples(); ++i)
            ASSERT_EQ (io.getSample (c, i), input.getSample (c, i)) << "channel " << c << " sample " << i;
}
