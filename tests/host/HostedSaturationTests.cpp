/*
 * Plays a sine through a fully wet echo while saturation moves, and judges the output by its
 * samples. One test steps saturation once and compares the peak just after the step with the
 * settled peaks on either side. The other automates it and requires identical samples at three
 * block sizes. Both rely on setWetEcho for the same plain echo and on sine for an input that runs
 * on across buffers.
 */
#include "HostFixture.h"

#include <gtest/gtest.h>

#include <cmath>

// Saturation moving while repeats circulate, through the built VST3 module.
namespace
{
constexpr double rate = 48000.0;

// A steady 440 Hz sine at 0.9 in both channels, continuing from sample start.
juce::AudioBuffer<float> sine (int start, int length)
{
    juce::AudioBuffer<float> buffer (2, length);
    for (int i = 0; i < length; ++i)
    {
        // The phase follows the absolute position start + i, so a buffer that begins where the
        // last one ended joins it without a jump, which could itself raise the peak.
        const auto value = (float) (0.9 * std::sin (juce::MathConstants<double>::twoPi * 440.0 * (start + i) / rate));
        buffer.setSample (0, i, value);
        buffer.setSample (1, i, value);
    }
    return buffer;
}

float peak (const juce::AudioBuffer<float>& buffer, int from, int to)
{
    // The end is exclusive, as getMagnitude takes a start and a count.
    return std::max (buffer.getMagnitude (0, from, to - from), buffer.getMagnitude (1, from, to - from));
}

void setWetEcho (HostedSorvane& host, float saturation)
{
    // Time is free and modulation off, so the repeats stay 250 ms apart, the period the step test
    // counts in; at a mix of 100 no dry signal hides them.
    const std::pair<const char*, juce::String> settings[] = { { "sync", "Off" }, { "timeMs", "250" }, { "mode", "Stereo" }, { "feedback", "40" }, { "mix", "100" }, { "modDepth", "0" }, { "saturation", juce::String (saturation) } };
    for (const auto& [id, text] : settings)
        host.setText (id, text);
}

struct Step
{
    float from, to;
};

class SaturationStep : public ::testing::TestWithParam<Step>
{
};
} // namespace

// The repeats written before the step keep the makeup of the saturation they
// went through: no burst above what the settings sound like when settled.
TEST_P (SaturationStep, RepeatsInTheLinesKeepTheirLevel)
{
    const auto step = GetParam();
    auto host = HostedSorvane::create();
    ASSERT_NE (host, nullptr);
    setWetEcho (*host, step.from);

    // 250 ms at 48 kHz is 12000 samples, so the echo gets eight periods, 96000 samples, to settle
    // before the step.
    const int period = (int) (0.25 * rate);
    const int settle = 8 * period;
    auto before = sine (0, settle);
    host->processInBlocks (before, 512);

    host->setText ("saturation", juce::String (step.to));
    auto after = sine (settle, 2 * settle);
    host->processInBlocks (after, 512);

    // The settled levels are taken from the last period of each render, the transition from the
    // first four periods after the step.
    const float settledBefore = peak (before, settle - period, settle);
    const float settledAfter = peak (after, 2 * settle - period, 2 * settle);
    const float transition = peak (after, 0, 4 * period);
    // Measured against the louder of the two settled levels, because a step may end quieter than
    // it began; 2 % is left for the transition itself.
    EXPECT_LE (transition, 1.02f * std::max (settledBefore, settledAfter))
        << "settled at " << settledBefore << " before and " << settledAfter << " after";
}

INSTANTIATE_TEST_SUITE_P (UpAndDown,
                          SaturationStep,
                          ::testing::Values (Step { 0.0f, 1.0f }, Step { 0.0f, 0.5f }, Step { 0.25f, 0.8f }, Step { 1.0f, 0.0f }),
                          [] (const auto& testInfo)
                          { return "From" + std::to_string ((int) (testInfo.param.from * 100)) + "To" + std::to_string ((int) (testInfo.param.to * 100)); });

// Saturation automated every 512 samples sounds the same whatever block size
// the host renders in: its ramp follows the running sample count.
TEST (SaturationAutomation, SameOutputAtBlockSizesOneSixtyFourAndFiveHundredTwelve)
{
    const auto renderAutomated = [] (int blockSize)
    {
        HostSettings settings;
        settings.blockSize = blockSize;
        auto host = HostedSorvane::create (settings);
        // An ASSERT cannot be used in a lambda that returns a value, so failure is passed on as an
        // empty buffer, which the size checks below catch.
        if (host == nullptr)
            return juce::AudioBuffer<float>();
        setWetEcho (*host, 0.0f);

        constexpr int automationStep = 512;
        // 49152 samples, about a second, take the 1.3 Hz automation through roughly one and a
        // third cycles, so saturation both rises and falls.
        auto io = sine (0, 96 * automationStep);
        for (int start = 0; start < io.getNumSamples(); start += automationStep)
        {
            const double t = start / rate;
            host->setNormalised ("saturation", (float) (0.5 + 0.5 * std::sin (juce::MathConstants<double>::twoPi * 1.3 * t)));
            // Refers to io's own samples without copying, so processing writes the result straight
            // into the returned buffer.
            juce::AudioBuffer<float> stretch (io.getArrayOfWritePointers(), 2, start, automationStep);
            // 512 is a multiple of each block size used, so every automation point falls on a
            // block's start at the same sample.
            host->processInBlocks (stretch, blockSize);
        }
        return io;
    };

    const auto atFiveHundredTwelve = renderAutomated (512);
    ASSERT_GT (atFiveHundredTwelve.getNumSamples(), 0);
    // Guards against a false pass, as silent renders would match at every block size.
    ASSERT_GT (peak (atFiveHundredTwelve, 0, atFiveHundredTwelve.getNumSamples()), 0.1f);
    for (int blockSize : { 1, 64 })
    {
        const auto other = renderAutomated (blockSize);
        ASSERT_EQ (other.getNumSamples(), atFiveHundredTwelve.getNumSamples());
        float worst = 0.0f;
        for (int c = 0; c < 2; ++c)
            for (int i = 0; i < other.getNumSamples(); ++i)
                worst = std::max (worst, std::abs (other.getSample (c, i) - atFiveHundredTwelve.getSample (c, i)));
        // Exact equality is meant: a single differing sample fails.
        EXPECT_EQ (worst, 0.0f) << "blocks of " << blockSize;
    }
}
