#include "EngineHarness.h"

#include <gtest/gtest.h>

using namespace EngineHarness;

namespace
{
constexpr double rate = 48000.0;
constexpr int echoAt = 4800; // 100 ms

juce::AudioBuffer<float> toneBurst (int length, int burstLength)
{
    auto buffer = silence (2, length);
    for (int i = 0; i < burstLength; ++i)
    {
        const auto x = (float) (0.5 * std::sin (juce::MathConstants<double>::twoPi * 1000.0 * i / rate));
        buffer.setSample (0, i, x);
        buffer.setSample (1, i, -0.7f * x);
    }
    return buffer;
}

// Renders the burst through a plain 100 ms echo with the given mix and gain.
juce::AudioBuffer<float> renderMix (float mixPercent, float outputDb, std::vector<Setting> extra = {})
{
    Engine engine;
    makePlainEcho (engine, 100.0f, 40.0f);
    setParameters (engine, { { "mix", mixPercent }, { "outputDb", outputDb } });
    setParameters (engine, extra);
    prepare (engine, rate);
    auto io = toneBurst (echoAt * 4, echoAt * 2);
    render (engine, io, 256);
    return io;
}
} // namespace

TEST (MixAndGain, DryAloneAtZeroBothAtHalfWetAloneAtFull)
{
    const auto dry = toneBurst (echoAt * 4, echoAt * 2);
    const auto wetOnly = renderMix (100.0f, 0.0f);
    const auto dryOnly = renderMix (0.0f, 0.0f);
    const auto half = renderMix (50.0f, 0.0f);

    EXPECT_EQ (maxDifference (dryOnly, dry, 2), 0.0f);
    EXPECT_GT (wetOnly.getMagnitude (0, echoAt + 100, 1000), 0.4f);
    EXPECT_LT (wetOnly.getMagnitude (0, 0, echoAt - 10), 1.0e-6f);
    for (int channel = 0; channel < 2; ++channel)
        for (int i = 0; i < dry.getNumSamples(); ++i)
            ASSERT_NEAR (half.getSample (channel, i), dry.getSample (channel, i) + wetOnly.getSample (channel, i), 1.0e-6f) << i;
}

TEST (MixAndGain, OutputGainScalesDryAndWet)
{
    const auto unity = renderMix (50.0f, 0.0f);
    const auto quiet = renderMix (50.0f, -24.0f);
    const float gain = std::pow (10.0f, -1.2f);
    EXPECT_NEAR (gain, 0.0631f, 1.0e-4f);
    for (int channel = 0; channel < 2; ++channel)
        for (int i = 0; i < unity.getNumSamples(); ++i)
            ASSERT_NEAR (quiet.getSample (channel, i), gain * unity.getSample (channel, i), 1.0e-6f) << i;
}

TEST (Bypass, FullyOnGivesTheInputBitForBitWhateverTheSettings)
{
    Engine engine;
    setParameters (engine, { { "bypass", 1 }, { "feedback", 95 }, { "saturation", 1 }, { "modDepth", 8 }, { "ducking", 1 }, { "duckSource", 1 }, { "mix", 73 }, { "outputDb", 12 }, { "mode", 3 } });
    prepare (engine, rate, 2, 2);

    juce::Random random (5);
    juce::AudioBuffer<float> io (4, (int) rate);
    for (int c = 0; c < 4; ++c)
        for (int i = 0; i < io.getNumSamples(); ++i)
            io.setSample (c, i, 2.0f * random.nextFloat() - 1.0f);
    const auto input = io;
    render (engine, io, 333);
    EXPECT_EQ (maxDifference (io, input, 2), 0.0f);
}

namespace
{
// A 200 ms echo of an impulse, with bypass switched on after the given
// number of samples and off again after a second; returns the output.
juce::AudioBuffer<float> renderWithBypassWindow (int bypassFrom, int bypassLength)
{
    Engine engine;
    makePlainEcho (engine, 200.0f);
    prepare (engine, rate);

    auto io = impulse (2, (int) rate * 2, 0);
    for (int start = 0; start < io.getNumSamples(); start += 480)
    {
        if (start == bypassFrom)
            setParameter (engine, "bypass", 1.0f);
        if (start == bypassFrom + bypassLength)
            setParameter (engine, "bypass", 0.0f);
        renderBlock (engine, io, start, 480);
    }
    return io;
}
} // namespace

TEST (Bypass, ReleasingResumesTheRepeatsFrozenInTheLines)
{
    constexpr int echo = 9600;
    constexpr int bypassFrom = 4800, bypassLength = 48000;
    const auto io = renderWithBypassWindow (bypassFrom, bypassLength);
    const auto unbypassed = renderWithBypassWindow (-1, 0);

    // The lines ran until the rising ramp reached 1 (its 480th step) and run
    // again from the first step of the falling ramp.
    const int ranBefore = bypassFrom + 479;
    const int resumed = bypassFrom + bypassLength;
    const int expectedEcho = resumed + (echo - ranBefore);

    EXPECT_LT (io.getMagnitude (0, 1, resumed), 1.0e-6f) << "no repeat while bypassed";
    const int found = peakIndex (io, 0, resumed);
    ASSERT_NEAR (found, expectedEcho, 1);
    // The same repeat, sample for sample, as without the bypass.
    for (int k = -20; k < 20; ++k)
        EXPECT_NEAR (io.getSample (0, expectedEcho + k), unbypassed.getSample (0, echo + k), 1.0e-6f) << k;
    EXPECT_GT (io.getSample (0, expectedEcho), 0.5f);
}

TEST (Bypass, ToggleCrossfadesOverTenMilliseconds)
{
    // A sustained tone through a wet-only echo, bypass switched on at a
    // block boundary: output = (1 - b) wet + b dry with b rising by 1/480
    // per sample, the repeats fading out with the ramp.
    const auto make = [] (bool toggle)
    {
        Engine engine;
        makePlainEcho (engine, 50.0f, 30.0f);
        prepare (engine, rate);
        auto io = silence (2, 48000);
        for (int i = 0; i < io.getNumSamples(); ++i)
            for (int c = 0; c < 2; ++c)
                io.setSample (c, i, (float) (0.4 * std::sin (0.05 * i + c)));
        const auto input = io;
        for (int start = 0; start < io.getNumSamples(); start += 480)
        {
            if (toggle && start == 24000)
                setParameter (engine, "bypass", 1.0f);
            renderBlock (engine, io, start, 480);
        }
        return std::make_pair (input, io);
    };
    const auto [input, wet] = make (false);
    const auto [unused, crossfaded] = make (true);

    for (int c = 0; c < 2; ++c)
    {
        // The bypass ramp: a linear 10 ms smoother, as the host sees it.
        juce::SmoothedValue<float> ramp;
        ramp.reset (rate, 0.01);
        ramp.setTargetValue (1.0f);
        for (int k = 0; k < 600; ++k)
        {
            const int i = 24000 + k;
            const float b = ramp.getNextValue();
            const float expected = (1.0f - b) * wet.getSample (c, i) + b * input.getSample (c, i);
            ASSERT_NEAR (crossfaded.getSample (c, i), expected, 1.0e-6f) << "sample " << k << " of the ramp";
        }
    }
    EXPECT_GT (maxDifference (crossfaded, wet, 2), 0.1f);

    // No click: across the ramp the output moves no faster than the two
    // signals it fades between.
    const auto largestStep = [] (const juce::AudioBuffer<float>& b, int from, int to)
    {
        float step = 0.0f;
        for (int c = 0; c < 2; ++c)
            for (int i = from + 1; i < to; ++i)
                step = std::max (step, std::abs (b.getSample (c, i) - b.getSample (c, i - 1)));
        return step;
    };
    const float signalStep = std::max (largestStep (wet, 24000, 24600), largestStep (input, 24000, 24600));
    EXPECT_LT (largestStep (crossfaded, 24000, 24600), 1.5f * signalStep);
}
