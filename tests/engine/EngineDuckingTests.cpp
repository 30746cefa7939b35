/*
 * Checks ducking from outside the engine, once as the depth it publishes and once as the gain its
 * repeats receive. For the depth, each table row becomes a steady input to a newly built engine,
 * which runs until the envelope has settled and is then read over one short block. For the gain,
 * the same gated tones are rendered with ducking off and on, and the second output is divided by
 * the first sample by sample. No engine is shared between renders, so no envelope carries over.
 */
#include "EngineHarness.h"

#include <gtest/gtest.h>

using namespace EngineHarness;

namespace
{
constexpr double rate = 48000.0;
// Half a second at 48 kHz, 50 times the 10 ms release, so what is read at the end is the steady
// state.
constexpr int settle = 24000;

struct Detector
{
    float mainLevel; // constant level on the main input
    float sidechainLevel; // constant level on the sidechain, when there is one
    int sidechainChannels; // 0: sidechain bus disabled
    // Selects the detector's source through duckSource: true for the sidechain, false for the main
    // input.
    bool external;
};

// Ducking 1 with the fastest envelope; after it settles, the ducking depth
// the engine publishes for one more block.
float settledDepth (const Detector& d, float sensDb, float ducking = 1.0f)
{
    Engine engine;
    setParameters (engine, { { "ducking", ducking }, { "duckSens", sensDb }, { "duckSource", d.external ? 1.0f : 0.0f }, { "duckAttack", 0.1f }, { "duckRelease", 10.0f } });
    prepare (engine, rate, 2, d.sidechainChannels);

    juce::AudioBuffer<float> io (2 + d.sidechainChannels, settle);
    for (int i = 0; i < settle; ++i)
    {
        // Alternating sign: a constant magnitude for the detector.
        const float sign = (i % 2 == 0) ? 1.0f : -1.0f;
        for (int c = 0; c < 2; ++c)
            io.setSample (c, i, sign * d.mainLevel);
        for (int c = 0; c < d.sidechainChannels; ++c)
            io.setSample (2 + c, i, sign * d.sidechainLevel);
    }
    // Both sub-buffers point into io's own memory, so io must outlive them; this one covers the
    // first 23488 samples.
    juce::AudioBuffer<float> first (io.getArrayOfWritePointers(), io.getNumChannels(), 0, settle - 512);
    render (engine, first);
    // The result is dropped on purpose: peaks from the settling stretch must not reach the reading
    // returned below.
    takePeaks (engine);
    juce::AudioBuffer<float> last (io.getArrayOfWritePointers(), io.getNumChannels(), settle - 512, 512);
    render (engine, last);
    return takePeaks (engine).duck;
}

const float minus48Db = std::pow (10.0f, -48.0f / 20.0f);

struct DepthCase
{
    const char* name;
    Detector detector;
    float sens;
    float expected;
};

// The expected depths follow (level in dB + 48 + sens) / 48, held to 0..1, with levels below -60
// dB counted as -60. At sens 12, -48 dB gives 12 / 48 = 0.25; at sens 24, silence gives (-60 + 72)
// / 48 = 0.25.
const DepthCase depthCases[] = {
    { "SilenceAtSens0", { 0, 0, 0, false }, 0, 0.0f },
    { "Minus48AtSens0", { minus48Db, 0, 0, false }, 0, 0.0f },
    { "FullScaleAtSens0", { 1, 0, 0, false }, 0, 1.0f },
    { "Minus24AtSens0", { 0.0630957f, 0, 0, false }, 0, 0.5f },
    { "SilenceAtSens12", { 0, 0, 0, false }, 12, 0.0f },
    { "Minus48AtSens12", { minus48Db, 0, 0, false }, 12, 0.25f },
    { "FullScaleAtSens12", { 1, 0, 0, false }, 12, 1.0f },
    { "SilenceAtSens24", { 0, 0, 0, false }, 24, 0.25f },
    { "Minus48AtSens24", { minus48Db, 0, 0, false }, 24, 0.5f },
    { "FullScaleAtSens24", { 1, 0, 0, false }, 24, 1.0f },
    // External: the sidechain decides, not the main input.
    { "ExternalLoudSidechainQuietInput", { 0, 1, 2, true }, 0, 1.0f },
    { "ExternalQuietSidechainLoudInput", { 1, 0, 2, true }, 0, 0.0f },
    { "InternalIgnoresTheSidechain", { 0, 1, 2, false }, 0, 0.0f },
    { "ExternalOneChannelSidechain", { 0, 0.0630957f, 1, true }, 0, 0.5f },
    // External without a sidechain behaves as a silent one.
    { "ExternalWithoutSidechainAtSens24", { 1, 0, 0, true }, 24, 0.25f },
    { "ExternalWithoutSidechainAtSens0", { 1, 0, 0, true }, 0, 0.0f },
};

class DuckingDepth : public ::testing::TestWithParam<DepthCase>
{
};
} // namespace

TEST_P (DuckingDepth, FollowsDetectorLevelSensitivityAndSource)
{
    const auto c = GetParam();
    // A depth error of 0.002 is about 0.1 dB at the detector, since 48 dB span the whole range.
    EXPECT_NEAR (settledDepth (c.detector, c.sens), c.expected, 2.0e-3f);
}

INSTANTIATE_TEST_SUITE_P (LevelsSensitivitiesAndSources,
                          DuckingDepth,
                          ::testing::ValuesIn (depthCases),
                          [] (const auto& testInfo)
                          { return std::string (testInfo.param.name); });

TEST (Ducking, NoDepthAtZeroWhateverTheDetector)
{
    EXPECT_EQ (settledDepth ({ 1, 0, 0, false }, 24.0f, 0.0f), 0.0f);
}

TEST (Ducking, SameGainOnBothWetChannels)
{
    // Different material left and right; the ducked wet signal divided by
    // the unducked one is the duck gain, and it must be the same on both.
    const auto render = [] (float ducking)
    {
        Engine engine;
        makePlainEcho (engine, 50.0f, 60.0f);
        setParameters (engine, { { "ducking", ducking }, { "duckSens", 6.0f } });
        prepare (engine, rate);
        juce::AudioBuffer<float> io (2, (int) rate);
        for (int i = 0; i < io.getNumSamples(); ++i)
        {
            const double t = i / rate;
            const float gate = std::fmod (t, 0.25) < 0.08 ? 1.0f : 0.0f;
            io.setSample (0, i, (float) (gate * 0.6 * std::sin (juce::MathConstants<double>::twoPi * 440.0 * t)));
            io.setSample (1, i, (float) (gate * 0.3 * std::sin (juce::MathConstants<double>::twoPi * 660.0 * t + 1.0)));
        }
        // The namespace must be spelled out: inside this initialiser, plain render names the
        // variable being declared.
        EngineHarness::render (engine, io, 256);
        return io;
    };
    const auto open = render (0.0f);
    const auto ducked = render (0.8f);

    int compared = 0;
    float lowestGain = 1.0f;
    for (int i = 0; i < open.getNumSamples(); ++i)
    {
        const float l = open.getSample (0, i), r = open.getSample (1, i);
        // Near a zero crossing the quotient would magnify rounding errors, so both sides need a
        // usable level.
        if (std::abs (l) < 1.0e-2f || std::abs (r) < 1.0e-2f)
            continue;
        const float gainL = ducked.getSample (0, i) / l;
        const float gainR = ducked.getSample (1, i) / r;
        ASSERT_NEAR (gainL, gainR, 1.0e-4f) << i;
        lowestGain = std::min (lowestGain, gainL);
        ++compared;
    }
    // Without these two checks the test would also pass if every sample were skipped or if the
    // gain stayed at 1.
    EXPECT_GT (compared, 1000);
    EXPECT_LT (lowestGain, 0.5f) << "the repeats were not ducked";
}
