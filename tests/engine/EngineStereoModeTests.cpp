/*
 * Checks which side the repeats of an echo land on and how loud they are, for four values of mode
 * on a stereo bus and two of them in mono. repeatLevels renders one burst through a fresh engine
 * and measures a peak per repeat and side, which the parameterised test compares with the rows of
 * modeCases. A separate test renders the same noise in modes 0 and 3 and bounds the difference
 * between the results.
 */
#include "EngineHarness.h"

#include <gtest/gtest.h>

using namespace EngineHarness;

namespace
{
constexpr double rate = 48000.0;
constexpr int period = 4800; // 100 ms
constexpr float feedback = 0.5f;

// A 10 ms burst at 1 kHz, where the filters of a plain echo pass it
// unchanged, into the left input only through a 100 ms echo with 50 %
// feedback; returns the peak of each repeat (1, 2, 3, 4) on each side.
std::array<std::array<float, 4>, 2> repeatLevels (int mode, int mainChannels)
{
    Engine engine;
    // Feedback goes in as a percentage, 50 here, while the expected levels use the bare factor
    // 0.5.
    makePlainEcho (engine, 100.0f, feedback * 100.0f);
    setParameter (engine, "mode", (float) mode);
    prepare (engine, rate, mainChannels);
    auto io = silence (mainChannels, period * 6);
    // The product of envelope and sine peaks at about 0.997, not 1, which the tolerance of 0.03 at
    // full level absorbs.
    for (int i = 0; i < 480; ++i)
        io.setSample (0, i, (float) (std::sin (juce::MathConstants<double>::pi * i / 480.0) * std::sin (juce::MathConstants<double>::twoPi * 1000.0 * i / rate)));
    render (engine, io);

    // Zeroed because a mono render has no second channel to measure; its right row stays at 0.
    std::array<std::array<float, 4>, 2> levels {};
    // Repeat 2 is searched from sample 9550 to 10130: the 480 samples of the burst with 50 to
    // spare on both sides.
    for (int channel = 0; channel < mainChannels; ++channel)
        for (int repeat = 1; repeat <= 4; ++repeat)
            levels[(size_t) channel][(size_t) repeat - 1] = peakIn (io, channel, repeat * period - 50, repeat * period + 530);
    return levels;
}

struct ModeCase
{
    const char* name;
    int mode;
    int mainChannels;
    // Level of repeats 1 to 4, left then right, relative to the input.
    std::array<float, 4> left, right;
};

const float f = feedback;
// In ping pong a left input of 1 enters as half the sum, so the repeats run 0.5 left, 0.25 right,
// 0.125 left, 0.0625 right. A mono input stands for both sides, so its half sum is the full 1, and
// repeats 2 and 4 fall on the side that has no output.
const ModeCase modeCases[] = {
    { "Stereo", 0, 2, { 1, f, f* f, f* f* f }, { 0, 0, 0, 0 } },
    { "PingPongStartsLeftWithHalfTheMonoSum", 1, 2, { 0.5f, 0, 0.5f * f* f, 0 }, { 0, 0.5f * f, 0, 0.5f * f* f* f } },
    { "CrossSwapsLinesEachRepeat", 2, 2, { 1, 0, f* f, 0 }, { 0, f, 0, f* f* f } },
    { "MidSideActsAsStereo", 3, 2, { 1, f, f* f, f* f* f }, { 0, 0, 0, 0 } },
    { "MonoStereo", 0, 1, { 1, f, f* f, f* f* f }, {} },
    { "MonoPingPongOnlyTheLeftLinesRepeats", 1, 1, { 1, 0, f* f, 0 }, {} },
};

class StereoModes : public ::testing::TestWithParam<ModeCase>
{
};
} // namespace

TEST_P (StereoModes, RepeatsLandWhereTheRoutingSendsThem)
{
    const auto c = GetParam();
    const auto levels = repeatLevels (c.mode, c.mainChannels);
    const auto expectNear = [] (float found, float expected, const char* side, int repeat)
    { EXPECT_NEAR (found, expected, 0.01f + 0.02f * expected) << side << " repeat " << repeat; };
    for (int repeat = 0; repeat < 4; ++repeat)
    {
        expectNear (levels[0][(size_t) repeat], c.left[(size_t) repeat], "left", repeat + 1);
        if (c.mainChannels > 1)
            expectNear (levels[1][(size_t) repeat], c.right[(size_t) repeat], "right", repeat + 1);
    }
}

INSTANTIATE_TEST_SUITE_P (EveryMode,
                          StereoModes,
                          ::testing::ValuesIn (modeCases),
                          [] (const auto& testInfo)
                          { return std::string (testInfo.param.name); });

// Half sum plus half difference gives back the left side, (a + b) / 2 + (a - b) / 2 = a, so equal
// feedback on both parts leaves rounding as the sole difference.
TEST (StereoRouting, MidSideEqualsStereoWithinFloatRounding)
{
    // The lambda's name hides the harness function, hence the qualified call inside it. The fixed
    // seed gives both modes the same noise.
    const auto render = [] (int mode)
    {
        Engine engine;
        setParameters (engine, { { "mode", (float) mode }, { "feedback", 80 }, { "mix", 60 }, { "saturation", 0.6f } });
        prepare (engine, rate);
        juce::Random random (9);
        juce::AudioBuffer<float> io (2, (int) rate * 2);
        for (int c = 0; c < 2; ++c)
            for (int i = 0; i < io.getNumSamples(); ++i)
                io.setSample (c, i, i < 12000 ? random.nextFloat() - 0.5f : 0.0f);
        EngineHarness::render (engine, io, 256);
        return io;
    };
    const auto stereo = render (0);
    const auto midSide = render (3);
    EXPECT_LT (maxDifference (stereo, midSide, 2), 1.0e-5f);
}
