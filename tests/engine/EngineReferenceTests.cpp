#include "ReferenceDelay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

static void PrintTo (EngineInstructions instructions, std::ostream* out)
{
    *out << (instructions == EngineInstructions::avx2 ? "AVX2" : "baseline");
}

namespace
{
struct Change
{
    double atSeconds;
    std::vector<Setting> settings;
};

// Everything on from the start, then every kind of change mid-stream:
// times, tempo-synced and free, colour, saturation, bypass both ways,
// ducking source and sensitivity, mix and gain.
const std::vector<Change> schedule = {
    { 0.0, { { "sync", 1 }, { "division", 4 }, { "feedback", 80 }, { "tone", 3000 }, { "hpf", 300 }, { "modDepth", 8 }, { "modRate", 2 }, { "saturation", 1 }, { "ducking", 1 }, { "duckSource", 1 }, { "duckAttack", 2 }, { "duckRelease", 90 }, { "duckSens", 6 }, { "mix", 60 }, { "outputDb", -3 } } },
    { 0.45, { { "tone", 9000 }, { "hpf", 40 }, { "feedback", 95 } } },
    { 0.8, { { "sync", 0 }, { "timeMs", 230 }, { "modDepth", 1.2f } } },
    { 1.1, { { "saturation", 0.3f }, { "division", 7 }, { "sync", 1 }, { "mix", 45 } } },
    { 1.4, { { "bypass", 1 } } },
    { 1.55, { { "bypass", 0 }, { "tone", 200 }, { "hpf", 800 } } },
    { 1.9, { { "duckSource", 0 }, { "duckSens", 24 }, { "outputDb", 6 }, { "tone", 14000 }, { "hpf", 20 } } },
    { 2.3, { { "saturation", 0 }, { "modDepth", 0 }, { "mix", 100 }, { "timeMs", 1.5f }, { "sync", 0 } } },
    { 2.6, { { "timeMs", 1999 }, { "modDepth", 8 }, { "saturation", 0.7f }, { "duckSens", -12 } } },
};

constexpr double lengthSeconds = 3.0;
const std::vector<int> blockSizes { 64, 17, 480, 1, 333, 16, 2048 };

// A decaying plucked tone with a bright attack.
float pluck (int sampleIndex, double sampleRate, double frequency, double startSeconds)
{
    const double t = sampleIndex / sampleRate - startSeconds;
    if (t < 0.0)
        return 0.0f;
    const double envelope = std::exp (-t * 9.0);
    const double twoPi = juce::MathConstants<double>::twoPi;
    const double tone = std::sin (twoPi * frequency * t) + 0.4 * std::sin (twoPi * 3.0 * frequency * t) + 0.2 * std::sin (twoPi * 5.0 * frequency * t);
    return (float) (0.45 * envelope * tone);
}

// Plucks, a little noise and a rumble on the main input; kick-like bursts
// on the sidechain.
juce::AudioBuffer<float> makeInput (double sampleRate, int mainChannels, int sidechainChannels)
{
    const int lengthSamples = (int) (lengthSeconds * sampleRate);
    juce::AudioBuffer<float> io (mainChannels + sidechainChannels, lengthSamples);
    juce::Random random (7);
    for (int i = 0; i < lengthSamples; ++i)
    {
        const float noise = 0.02f * (random.nextFloat() - 0.5f);
        const float left = pluck (i, sampleRate, 330.0, 0.01) + pluck (i, sampleRate, 1760.0, 0.9) + pluck (i, sampleRate, 110.0, 2.0) + noise;
        const float right = pluck (i, sampleRate, 494.0, 0.2) + pluck (i, sampleRate, 2637.0, 1.3) + pluck (i, sampleRate, 55.0, 2.7) - noise;
        io.setSample (0, i, left);
        if (mainChannels > 1)
            io.setSample (1, i, right);

        const double beat = std::fmod (i / sampleRate, 0.25);
        const float kick = (float) (0.9 * std::exp (-beat * 30.0) * std::sin (juce::MathConstants<double>::twoPi * 60.0 * beat));
        for (int c = 0; c < sidechainChannels; ++c)
            io.setSample (mainChannels + c, i, c == 0 ? kick : 0.5f * kick);
    }
    return io;
}

struct Scenario
{
    const char* name;
    int mode;
    int mainChannels;
    int sidechainChannels;
    double sampleRate = 48000.0;
};

void PrintTo (const Scenario& scenario, std::ostream* out) { *out << scenario.name; }

// Each scenario with each set of instructions the engine can render with
// (those this processor lacks are skipped).
class EngineMatchesReference : public ::testing::TestWithParam<std::tuple<Scenario, EngineInstructions>>
{
protected:
    void SetUp() override
    {
        if (! DelayEngine::canRenderWith (instructions()))
            GTEST_SKIP() << "this build or processor has no such instructions";
    }
    const Scenario& scenario() const { return std::get<0> (GetParam()); }
    EngineInstructions instructions() const { return std::get<1> (GetParam()); }
};

class EngineWithAvx2 : public ::testing::TestWithParam<Scenario>
{
protected:
    void SetUp() override
    {
        if (! DelayEngine::canRenderWith (EngineInstructions::avx2))
            GTEST_SKIP() << "this build or processor has no AVX2";
    }
};
float maxDifference (const juce::AudioBuffer<float>& a, const juce::AudioBuffer<float>& b, int channels)
{
    float worst = 0.0f;
    for (int c = 0; c < channels; ++c)
        for (int i = 0; i < a.getNumSamples(); ++i)
            worst = std::max (worst, std::abs (a.getSample (c, i) - b.getSample (c, i)));
    return worst;
}

// How far the difference's RMS lies below the reference output's, in dB.
double differenceBelowOutputDb (const juce::AudioBuffer<float>& engine, const juce::AudioBuffer<float>& reference, int channels)
{
    double difference = 0.0, output = 0.0;
    for (int c = 0; c < channels; ++c)
        for (int i = 0; i < reference.getNumSamples(); ++i)
        {
            const double x = reference.getSample (c, i), d = x - engine.getSample (c, i);
            difference += d * d;
            output += x * x;
        }
    return difference > 0.0 ? 10.0 * std::log10 (output / difference) : 1000.0;
}

// One block of io (main channels, then sidechain channels) as the engine sees it.
EngineBlock engineBlock (juce::AudioBuffer<float>& io, int mainChannels, int sidechainChannels, int start, int size)
{
    EngineBlock block;
    block.numSamples = size;
    block.left = io.getWritePointer (0, start);
    block.right = mainChannels > 1 ? io.getWritePointer (1, start) : nullptr;
    if (sidechainChannels > 0)
    {
        block.sidechainLeft = io.getReadPointer (mainChannels, start);
        block.sidechainRight = io.getReadPointer (mainChannels + sidechainChannels - 1, start);
    }
    return block;
}

// The schedule with the saturation held at its first setting.
std::vector<Change> withSaturationHeld (std::vector<Change> changes)
{
    for (size_t k = 1; k < changes.size(); ++k)
    {
        auto& settings = changes[k].settings;
        settings.erase (std::remove_if (settings.begin(), settings.end(), [] (const Setting& s)
                                        { return std::string (s.id) == "saturation"; }),
                        settings.end());
    }
    return changes;
}

// The schedule with FREEZE on through the bypass and a colour change, off,
// and on again through the moves of time to its ends.
std::vector<Change> withFreezeToggled (std::vector<Change> changes)
{
    changes.insert (changes.begin() + 1, { 0.3, { { "freeze", 1 } } });
    for (auto& change : changes)
        if (change.atSeconds == 1.9)
            change.settings.push_back ({ "freeze", 0 });
        else if (change.atSeconds == 2.3)
            change.settings.push_back ({ "freeze", 1 });
    return changes;
}

struct Outputs
{
    juce::AudioBuffer<float> engine, reference;
};

// The test programme through the engine and the reference, block sizes
// varying, the settings changing as the schedule says.
Outputs renderBoth (const Scenario& scenario, const std::vector<Change>& changes, EngineInstructions instructions)
{
    const double sampleRate = scenario.sampleRate;
    const int lengthSamples = (int) (lengthSeconds * sampleRate);
    double bpm = 128.0;
    RawParameters raw;
    raw.of (Param::mode) = (float) scenario.mode;
    for (const auto& s : changes.front().settings)
        EXPECT_TRUE (raw.set (s.id, s.value)) << s.id;

    DelayEngine engine;
    engine.prepare (sampleRate, raw.forEngine (bpm), instructions);
    ReferenceDelay reference;
    reference.prepare (sampleRate, 512, raw, bpm);

    Outputs io { makeInput (sampleRate, scenario.mainChannels, scenario.sidechainChannels), {} };
    io.reference = io.engine;

    size_t nextChange = 1, nextSize = 0;
    for (int start = 0; start < lengthSamples;)
    {
        if (nextChange < changes.size() && start >= changes[nextChange].atSeconds * sampleRate)
        {
            for (const auto& s : changes[nextChange].settings)
                EXPECT_TRUE (raw.set (s.id, s.value)) << s.id;
            ++nextChange;
        }
        if (start > lengthSamples / 2)
            bpm = 97.0;

        const int size = std::min (blockSizes[nextSize++ % blockSizes.size()], lengthSamples - start);
        engine.process (engineBlock (io.engine, scenario.mainChannels, scenario.sidechainChannels, start, size), raw.forEngine (bpm));

        juce::AudioBuffer<float> mainBlock (io.reference.getArrayOfWritePointers(), scenario.mainChannels, start, size);
        juce::AudioBuffer<float> sidechainBlock (io.reference.getArrayOfWritePointers() + scenario.mainChannels, scenario.sidechainChannels, start, size);
        reference.process (mainBlock, scenario.sidechainChannels > 0 ? &sidechainBlock : nullptr, raw, bpm);

        start += size;
    }
    EXPECT_GT (io.engine.getMagnitude (0, 0, lengthSamples), 0.1f);
    return io;
}

} // namespace

TEST_P (EngineMatchesReference, WithinOneHundredThousandthOverChangingSettingsWhileTheSaturationHolds)
{
    const auto io = renderBoth (scenario(), withSaturationHeld (schedule), instructions());
    EXPECT_LT (maxDifference (io.engine, io.reference, scenario().mainChannels), 1.0e-5f);
}

// The engine's makeup is worked out with the saturation's own tanh, the
// reference's with the library's. Both ramp the makeup through a smoother
// that starts again whenever its target moves by more than a float step, so
// while the saturation moves the two restart at slightly different times
// and their outputs stay within about 2e-5 of each other, 115 dB down.
TEST_P (EngineMatchesReference, WithinATenThousandthAndOneHundredTenDecibelsOverChangingSettings)
{
    const auto io = renderBoth (scenario(), schedule, instructions());
    EXPECT_LT (maxDifference (io.engine, io.reference, scenario().mainChannels), 1.0e-4f);
    EXPECT_GT (differenceBelowOutputDb (io.engine, io.reference, scenario().mainChannels), 110.0);
}

// Wider instructions change how many values an operation takes, never an
// operation or its order: the same floats as the baseline's, bit for bit.
TEST_P (EngineWithAvx2, RendersTheBaselinesFloats)
{
    const auto wider = renderBoth (GetParam(), schedule, EngineInstructions::avx2);
    const auto baseline = renderBoth (GetParam(), schedule, EngineInstructions::baseline);
    EXPECT_EQ (maxDifference (wider.engine, baseline.engine, GetParam().mainChannels), 0.0f);
}

TEST_P (EngineWithAvx2, RendersTheBaselinesFloatsWhileHolding)
{
    const auto wider = renderBoth (GetParam(), withFreezeToggled (schedule), EngineInstructions::avx2);
    const auto baseline = renderBoth (GetParam(), withFreezeToggled (schedule), EngineInstructions::baseline);
    EXPECT_EQ (maxDifference (wider.engine, baseline.engine, GetParam().mainChannels), 0.0f);
}

const auto everyModeAndLayout = ::testing::Values (Scenario { "Stereo", 0, 2, 2 },
                                                   Scenario { "PingPong", 1, 2, 2 },
                                                   Scenario { "Cross", 2, 2, 1 },
                                                   Scenario { "MidSide", 3, 2, 2 },
                                                   Scenario { "MonoPingPong", 1, 1, 1 },
                                                   Scenario { "MonoStereo", 0, 1, 0 },
                                                   // Delays shorter than a control interval.
                                                   Scenario { "CrossAtEightKilohertz", 2, 2, 2, 8000.0 });

INSTANTIATE_TEST_SUITE_P (EveryModeAndLayout,
                          EngineMatchesReference,
                          ::testing::Combine (everyModeAndLayout, ::testing::Values (EngineInstructions::baseline, EngineInstructions::avx2)),
                          [] (const auto& testInfo)
                          {
                              const bool avx2 = std::get<1> (testInfo.param) == EngineInstructions::avx2;
                              return std::string (std::get<0> (testInfo.param).name) + (avx2 ? "WithAvx2" : "");
                          });

INSTANTIATE_TEST_SUITE_P (EveryModeAndLayout,
                          EngineWithAvx2,
                          everyModeAndLayout,
                          [] (const auto& testInfo)
                          { return std::string (testInfo.param.name); });
