#include "EngineHarness.h"
#include "dsp/Decay.h"
#include "dsp/DelayMath.h"
#include "dsp/PhaseSteps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace EngineHarness;

namespace
{
constexpr double rate = 48000.0;
constexpr int second = (int) rate;
// A second of programme, then silence long enough for its repeats to die
// away and the engine to rest for a while; then what wakes it.
constexpr int wake = 40 * second;
constexpr int length = wake + 3 * second;

std::vector<Setting> with (std::vector<Setting> settings, const std::vector<Setting>& more)
{
    settings.insert (settings.end(), more.begin(), more.end());
    return settings;
}

// Everything on, with repeats that die away within the silence.
const auto everythingOnDying = with (everythingOn(), { { "feedback", 50 } });

// What happens around the wake, on both engines alike: the signal from the
// wake on, and changes of settings made block by block while the input is
// silent (at a block's start, in samples from the start).
struct RestCase
{
    const char* name;
    std::vector<Setting> settings;
    int sidechainChannels;
    std::function<void (juce::AudioBuffer<float>&, int mainChannels)> wakeSignal;
    std::vector<int> blockSizes;
    std::function<std::vector<Setting> (int blockStart)> changesAt;
};

void PrintTo (const RestCase& c, std::ostream* out) { *out << c.name; }

void impulseOnMain (juce::AudioBuffer<float>& io, int mainChannels)
{
    for (int c = 0; c < mainChannels; ++c)
        io.setSample (c, wake + 123, 0.5f);
}

// A tone fading in from nothing over two seconds: its first samples are
// far below any threshold.
void fadeIn (juce::AudioBuffer<float>& io, int mainChannels)
{
    for (int i = wake; i < length; ++i)
    {
        const double t = (i - wake) / rate;
        for (int c = 0; c < mainChannels; ++c)
            io.setSample (c, i, (float) (std::min (1.0, t / 2.0) * 0.5 * std::sin (2.0 * 3.14159265 * 440.0 * t)));
    }
}

// Kicks on the sidechain alone for a second, then the main input joins.
void kicksThenInput (juce::AudioBuffer<float>& io, int mainChannels)
{
    for (int i = wake; i < length; ++i)
    {
        const int sinceKick = (i - wake) % 12000;
        for (int c = mainChannels; c < io.getNumChannels(); ++c)
            io.setSample (c, i, sinceKick < 2400 ? (float) (0.9 * std::exp (-sinceKick / 600.0) * std::sin (sinceKick * 0.01)) : 0.0f);
    }
    const auto input = programme (mainChannels, length - wake - second);
    for (int c = 0; c < mainChannels; ++c)
        io.copyFrom (c, wake + second, input, c, 0, input.getNumSamples());
}

const std::vector<int> oneSize { 512 }, everySize { 7, 300, 1, 64, 513, 16, 2, 1024, 33 };

// A preset's worth of settings in the last 600 samples before the input
// returns: every ramp it starts still moves when the input comes.
std::vector<Setting> presetJustBeforeTheWake (int start)
{
    if (start < wake - 600)
        return {};
    return { { "sync", 0 }, { "timeMs", 500 }, { "mode", 3 }, { "feedback", 70 }, { "tone", 2000 }, { "hpf", 300 }, { "modDepth", 5 }, { "modRate", 1.1f }, { "saturation", 0.7f }, { "mix", 60 }, { "outputDb", 6 }, { "ducking", 0.5f } };
}

// Two seconds of automation of what shapes the sound, the last of it just
// before the input returns.
std::vector<Setting> automationUpToTheWake (int start)
{
    if (start < wake - 2 * second || start >= wake)
        return {};
    const float x = (float) (start - wake) / (float) second;
    return { { "mix", 50 + 40 * std::sin (3 * x) }, { "outputDb", 10 * std::sin (5 * x) }, { "feedback", 60 + 30 * std::sin (7 * x) }, { "tone", 5000 + 3000 * std::sin (2 * x) }, { "timeMs", 400 + 200 * std::sin (x) }, { "modRate", 1 + std::sin (4 * x) }, { "bypass", std::sin (9 * x) > 0.9f ? 1.0f : 0.0f } };
}

// FREEZE turned on just before the input returns: its turn still runs.
std::vector<Setting> freezeJustBeforeTheWake (int start) { return start >= wake - 600 ? std::vector<Setting> { { "freeze", 1 } } : std::vector<Setting> {}; }

std::vector<Setting> noChanges (int) { return {}; }

const RestCase restCases[] = {
    { "SingleSampleAfterALongRest", everythingOnDying, 2, impulseOnMain, oneSize, noChanges },
    { "SingleSampleInBlocksOfEverySize", everythingOnDying, 2, impulseOnMain, everySize, noChanges },
    { "SlowFadeIn", {}, 0, fadeIn, oneSize, noChanges },
    { "DuckingFromTheSidechainAlone", everythingOnDying, 2, kicksThenInput, oneSize, noChanges },
    { "PresetChangeWhileResting", {}, 0, impulseOnMain, everySize, presetJustBeforeTheWake },
    { "FreezeWhileResting", {}, 0, impulseOnMain, everySize, freezeJustBeforeTheWake },
    { "AutomationWhileResting", with (everythingOnDying, { { "sync", 0 }, { "timeChange", 1 } }), 2, impulseOnMain, everySize, automationUpToTheWake },
};

struct Run
{
    juce::AudioBuffer<float> io;
    std::vector<BlockPeaks> peaks; // block by block
};

Run run (const RestCase& c, EngineResting resting)
{
    Engine engine;
    engine.resting = resting;
    setParameters (engine, c.settings);
    prepare (engine, rate, 2, c.sidechainChannels);

    Run r { silence (2 + c.sidechainChannels, length), {} };
    const auto start = programme (r.io.getNumChannels(), second);
    for (int ch = 0; ch < r.io.getNumChannels(); ++ch)
        r.io.copyFrom (ch, 0, start, ch, 0, second);
    c.wakeSignal (r.io, 2);
    forEachBlock (length, c.blockSizes, [&] (int from, int size)
                  {
                      setParameters (engine, c.changesAt (from));
                      renderBlock (engine, r.io, from, size);
                      r.peaks.push_back (takePeaks (engine)); });
    return r;
}

class Resting : public ::testing::TestWithParam<RestCase>
{
};

// Where the output is exact zeros up to the wake.
int zerosFrom (const juce::AudioBuffer<float>& io)
{
    int from = wake;
    while (from > 0 && io.getSample (0, from - 1) == 0.0f && io.getSample (1, from - 1) == 0.0f)
        --from;
    return from;
}

float largestIn (const juce::AudioBuffer<float>& io, int from, int to)
{
    return std::max (peakIn (io, 0, from, to), peakIn (io, 1, from, to));
}
} // namespace

// The engine rests once the repeats have died away, and whatever then
// wakes it comes out as from an engine that never rested: the same floats
// but for what lies at the bottom of the float range, the same meters.
// Until then the two differ only by a tail below the threshold that the
// rest turned into zeros.
TEST_P (Resting, WakesAsAnEngineThatNeverRested)
{
    const auto& c = GetParam();
    auto rested = run (c, EngineResting::allowed);
    auto awake = run (c, EngineResting::never);

    const int restStart = zerosFrom (rested.io);
    ASSERT_LT (restStart, wake - 10 * second) << "it never rested";
    EXPECT_GT (largestIn (awake.io, restStart, wake), 0.0f) << "the tail it cut was silent anyway";
    EXPECT_LE (largestIn (awake.io, restStart, wake), Decay::inaudibleLevel);

    juce::AudioBuffer<float> restedAfter (rested.io.getArrayOfWritePointers(), 2, wake, length - wake);
    juce::AudioBuffer<float> awakeAfter (awake.io.getArrayOfWritePointers(), 2, wake, length - wake);
    // The engine that never rested keeps its filters' states where the flush
    // of denormals leaves them, near the smallest float, for ever.
    EXPECT_LE (maxDifference (restedAfter, awakeAfter, 2), 1.0e-30f);
    EXPECT_GT (largestIn (awake.io, wake, length), 0.01f);

    ASSERT_EQ (rested.peaks.size(), awake.peaks.size());
    for (size_t b = 0; b < rested.peaks.size(); ++b)
    {
        EXPECT_EQ (rested.peaks[b].input, awake.peaks[b].input) << "block " << b;
        EXPECT_EQ (rested.peaks[b].duck, awake.peaks[b].duck) << "block " << b;
        EXPECT_LE (std::abs (rested.peaks[b].output - awake.peaks[b].output), Decay::inaudibleLevel) << "block " << b;
    }
}

INSTANTIATE_TEST_SUITE_P (Rest, Resting, ::testing::ValuesIn (restCases), [] (const auto& row)
                          { return std::string (row.param.name); });

namespace
{
struct PhaseCase
{
    float phase, increment;
    long steps;
};

const float sampleStep = DelayMath::twoPi / (float) rate;
// Increments of the slowest and fastest rates, the flutter's, and two that
// fall half way between floats of a binade, which round to even.
const PhaseCase phaseCases[] = {
    { 0.0f, sampleStep * 0.01f, 3000000 },
    { 1.5707964f, sampleStep * 0.01f * 0.85f, 777777 },
    { 0.0f, sampleStep * 2.0f, 4096 },
    { 1.1f, sampleStep * 6.7f, 2500000 },
    { 0.3f, sampleStep * 5.3f, 1 },
    { 1.0f, std::ldexp (3.0f, -24), 100000 },
    { 3.0f, std::ldexp (5.0f, -24), 3000000 },
    { 6.2831850f, 1.0e-3f, 10 },
};
} // namespace

TEST (Rest, PhasesStepOnWhereTheStepsOneByOneLand)
{
    for (const auto& c : phaseCases)
    {
        float oneByOne = c.phase;
        for (long i = 0; i < c.steps; ++i)
            oneByOne = PhaseSteps::step (oneByOne, c.increment, DelayMath::twoPi);
        EXPECT_EQ (PhaseSteps::advance (c.phase, c.increment, DelayMath::twoPi, c.steps), oneByOne) << c.phase << " + " << c.increment << " x " << c.steps;
    }
}
