/*
 * Runs one input through SorvaneProcessor and through ReferenceDelay and requires the main
 * channels to agree to within 1.0e-5. The two work in lockstep: settings and tempo change only
 * between blocks, the engine renders a block in place, then the reference renders the same span of
 * its own copy with the settings read back from the processor. A buffer holds the main channels
 * first and the sidechain after them. The test runs once for each mode and layout listed at the
 * end.
 */
#include "EngineHarness.h"
#include "ReferenceDelay.h"

#include <gtest/gtest.h>

using namespace EngineHarness;

namespace
{
// Takes the settings from the processor rather than from the schedule, so the reference works with
// the values as the parameters hold them, after any rounding to their ranges.
RawParameters readRaw (SorvaneProcessor& processor)
{
    // JUCE returns null for an id the parameter tree does not have, so the ids below must all
    // exist.
    const auto value = [&] (const char* id)
    { return processor.parameters.getRawParameterValue (id)->load(); };
    RawParameters r;
    r.bypass = value ("bypass");
    r.sync = value ("sync");
    r.division = value ("division");
    r.timeMs = value ("timeMs");
    r.mode = value ("mode");
    r.feedback = value ("feedback");
    r.tone = value ("tone");
    r.lowCut = value ("hpf");
    r.modDepth = value ("modDepth");
    r.modRate = value ("modRate");
    r.saturation = value ("saturation");
    r.ducking = value ("ducking");
    r.mix = value ("mix");
    r.outputDb = value ("outputDb");
    r.duckSource = value ("duckSource");
    r.duckAttack = value ("duckAttack");
    r.duckRelease = value ("duckRelease");
    r.duckSens = value ("duckSens");
    return r;
}

// Takes effect at the first block that starts at or after its time. Entries must be in ascending
// order, as the loop only steps forward, at most one entry a block.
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

constexpr double sampleRate = 48000.0;
constexpr int lengthSamples = (int) (3.0 * sampleRate);
// Taken in turn, 2959 samples a round. 2048 is longer than the 512 both sides are prepared for,
// and 1 is a block of a single sample.
const std::vector<int> blockSizes { 64, 17, 480, 1, 333, 16, 2048 };

// Plucks, a little noise and a rumble on the main input; kick-like bursts
// on the sidechain.
juce::AudioBuffer<float> makeInput (int mainChannels, int sidechainChannels)
{
    juce::AudioBuffer<float> io (mainChannels + sidechainChannels, lengthSamples);
    juce::Random random (7);
    for (int i = 0; i < lengthSamples; ++i)
    {
        const float noise = 0.02f * (random.nextFloat() - 0.5f);
        const float left = pluck (i, sampleRate, 330.0, 0.01) + pluck (i, sampleRate, 1760.0, 0.9) + pluck (i, sampleRate, 110.0, 2.0) + noise;
        // The noise goes in with the opposite sign, so the two channels' noise cancels in their
        // sum.
        const float right = pluck (i, sampleRate, 494.0, 0.2) + pluck (i, sampleRate, 2637.0, 1.3) + pluck (i, sampleRate, 55.0, 2.7) - noise;
        io.setSample (0, i, left);
        if (mainChannels > 1)
            io.setSample (1, i, right);

        // Seconds since the last burst, one every 12000 samples; by the end of that time the
        // envelope has fallen to 0.9 * exp (-7.5), about 0.0005.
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
};

class EngineMatchesReference : public ::testing::TestWithParam<Scenario>
{
};
} // namespace

TEST_P (EngineMatchesReference, WithinOneHundredThousandthOverChangingSettings)
{
    const auto scenario = GetParam();
    SorvaneProcessor processor;
    TestPlayHead playHead;
    playHead.bpm = 128.0;
    processor.setPlayHead (&playHead);
    setParameter (processor, "mode", (float) scenario.mode);
    // The first entry is applied before preparing, so both sides start from it; the loop therefore
    // begins at entry 1.
    setParameters (processor, schedule.front().settings);

    prepare (processor, sampleRate, 512, scenario.mainChannels, scenario.sidechainChannels);
    ReferenceDelay reference;
    reference.prepare (sampleRate, 512, readRaw (processor), *playHead.bpm);

    auto engineIo = makeInput (scenario.mainChannels, scenario.sidechainChannels);
    // Copied before rendering, since the engine overwrites its buffer.
    auto referenceIo = engineIo;

    juce::MidiBuffer midi;
    size_t nextChange = 1, nextSize = 0;
    for (int start = 0; start < lengthSamples;)
    {
        if (nextChange < schedule.size() && start >= schedule[nextChange].atSeconds * sampleRate)
        {
            for (const auto& s : schedule[nextChange].settings)
                setParameter (processor, s.id, s.value);
            ++nextChange;
        }
        // From 1.5 s, between the bypass at 1.4 s and its release at 1.55 s, so the tempo moves
        // while the processor is bypassed.
        if (start > lengthSamples / 2)
            playHead.bpm = 97.0;

        const int size = std::min (blockSizes[nextSize++ % blockSizes.size()], lengthSamples - start);
        // Refers to the samples in engineIo without copying them, so the output lands there.
        juce::AudioBuffer<float> engineBlock (engineIo.getArrayOfWritePointers(), engineIo.getNumChannels(), start, size);
        processor.processBlock (engineBlock, midi);

        juce::AudioBuffer<float> mainBlock (referenceIo.getArrayOfWritePointers(), scenario.mainChannels, start, size);
        juce::AudioBuffer<float> sidechainBlock (referenceIo.getArrayOfWritePointers() + scenario.mainChannels, scenario.sidechainChannels, start, size);
        // Nothing sets a parameter between the two renders, so both see the same values.
        reference.process (mainBlock, scenario.sidechainChannels > 0 ? &sidechainBlock : nullptr, readRaw (processor), *playHead.bpm);

        start += size;
    }

    EXPECT_LT (maxDifference (engineIo, referenceIo, scenario.mainChannels), 1.0e-5f);
    // Two silent outputs would also agree; this rules that out.
    EXPECT_GT (engineIo.getMagnitude (0, 0, lengthSamples), 0.1f);
}

INSTANTIATE_TEST_SUITE_P (EveryModeAndLayout,
                          EngineMatchesReference,
                          ::testing::Values (Scenario { "Stereo", 0, 2, 2 },
                                             Scenario { "PingPong", 1, 2, 2 },
                                             Scenario { "Cross", 2, 2, 1 },
                                             Scenario { "MidSide", 3, 2, 2 },
                                             Scenario { "MonoPingPong", 1, 1, 1 },
                                             Scenario { "MonoStereo", 0, 1, 0 }),
                          [] (const auto& testInfo)
                          { return std::string (testInfo.param.name); });
