#include "EngineHarness.h"

#include <juce_dsp/juce_dsp.h>

#include <gtest/gtest.h>

using namespace EngineHarness;

namespace
{
constexpr double rate = 48000.0;
constexpr int period = 4800; // 100 ms
constexpr int fadeSamples = 1440; // longer than the hold's turn

// A row of a table of cases: its name, and the one setting it varies.
struct NamedSetting
{
    const char* name;
    float value;
};

const auto caseName = [] (const auto& testInfo)
{ return std::string (testInfo.param.name); };

struct Step
{
    int atSample;
    std::vector<Setting> settings;
};

// Renders io in blocks of 256, each step's settings taken from its sample on.
void renderWithSteps (Engine& engine, juce::AudioBuffer<float>& io, const std::vector<Step>& steps)
{
    size_t next = 0;
    forEachBlock (io.getNumSamples(), { 256 }, [&] (int start, int size)
                  {
                      for (; next < steps.size() && steps[next].atSample <= start; ++next)
                          setParameters (engine, steps[next].settings);
                      renderBlock (engine, io, start, size); });
}

// A 10 ms burst at 1 kHz at the start of the left input.
void addBurst (juce::AudioBuffer<float>& io)
{
    for (int i = 0; i < 480; ++i)
        io.setSample (0, i, (float) (std::sin (juce::MathConstants<double>::pi * i / 480.0) * std::sin (juce::MathConstants<double>::twoPi * 1000.0 * i / rate)));
}

// The peak of repeat k (k whole periods after the burst) on a channel.
float repeatPeak (const juce::AudioBuffer<float>& io, int channel, int k, int repeatPeriod = period)
{
    return peakIn (io, channel, k * repeatPeriod - 50, k * repeatPeriod + 530);
}

struct HeldModeCase
{
    const char* name;
    int mode;
    // Where the held repeats land: 'L', 'R', or 'A' for alternating, left first.
    char lands;
    float firstLevel; // of the repeat heard first, relative to the burst
};

const HeldModeCase heldModeCases[] = {
    { "Stereo", 0, 'L', 1.0f },
    { "PingPongKeepsBouncing", 1, 'A', 0.5f },
    { "CrossKeepsSwapping", 2, 'A', 1.0f },
    { "MidSide", 3, 'L', 1.0f },
};

class HeldModes : public ::testing::TestWithParam<HeldModeCase>
{
};
} // namespace

// The burst is in the lines when FREEZE goes on, before its first repeat:
// the repeats keep landing where the routing sends them, at one level, for
// as long as the hold lasts; let go, they decay again by the feedback.
TEST_P (HeldModes, HeldRepeatsLandWhereTheRoutingSendsThemAtOneLevelThenDecay)
{
    const auto c = GetParam();
    constexpr float feedback = 0.5f;
    constexpr int heldRepeats = 30, releasedAfter = 30;
    Engine engine;
    makePlainEcho (engine, 100.0f, feedback * 100.0f);
    setParameter (engine, "mode", (float) c.mode);
    prepare (engine, rate);
    auto io = silence (2, period * (heldRepeats + 6));
    addBurst (io);
    renderWithSteps (engine, io, { { period / 2, { { "freeze", 1 } } }, { releasedAfter * period + period / 2, { { "freeze", 0 } } } });

    for (int k = 1; k <= heldRepeats; ++k)
    {
        const bool onLeft = c.lands == 'L' || (c.lands == 'A' && k % 2 == 1);
        const int heard = onLeft ? 0 : 1;
        EXPECT_NEAR (repeatPeak (io, heard, k), c.firstLevel, 0.02f * c.firstLevel) << "repeat " << k;
        EXPECT_LT (repeatPeak (io, 1 - heard, k), 1.0e-4f) << "repeat " << k;
    }
    // The first repeat after the release was written while holding.
    for (int k = 1; k <= 5; ++k)
    {
        const int repeat = releasedAfter + k;
        const float level = std::max (repeatPeak (io, 0, repeat), repeatPeak (io, 1, repeat));
        EXPECT_NEAR (level, c.firstLevel * std::pow (feedback, (float) (k - 1)), 0.02f * c.firstLevel) << "repeat " << k << " after the release";
    }
}

INSTANTIATE_TEST_SUITE_P (EveryMode,
                          HeldModes,
                          ::testing::ValuesIn (heldModeCases),
                          caseName);

namespace
{
// A phrase of plucks, different on each side, for the first second.
juce::AudioBuffer<float> phraseThenSilence (int length)
{
    auto io = silence (2, length);
    const double starts[] = { 0.0, 0.21, 0.4, 0.63, 0.8 };
    const double left[] = { 330.0, 440.0, 1760.0, 220.0, 660.0 };
    const double right[] = { 494.0, 2637.0, 165.0, 880.0, 1320.0 };
    for (int i = 0; i < (int) rate; ++i)
        for (int n = 0; n < 5; ++n)
        {
            io.addSample (0, i, pluck (i, rate, left[n], starts[n]));
            io.addSample (1, i, pluck (i, rate, right[n], starts[n]));
        }
    return io;
}

// Level in dB of each octave band from 125 Hz to 16 kHz of both channels
// over [from, from + length), averaged over windows of 2^14 samples.
std::vector<double> octaveBandsDb (const juce::AudioBuffer<float>& io, int from, int length)
{
    constexpr int order = 14, size = 1 << order;
    juce::dsp::FFT fft (order);
    std::vector<double> energy (7, 0.0);
    std::vector<float> frame (2 * size);
    for (int channel = 0; channel < 2; ++channel)
        for (int start = from; start + size <= from + length; start += size)
        {
            std::fill (frame.begin(), frame.end(), 0.0f);
            for (int i = 0; i < size; ++i)
                frame[(size_t) i] = io.getSample (channel, start + i) * (float) (0.5 - 0.5 * std::cos (juce::MathConstants<double>::twoPi * i / size));
            fft.performFrequencyOnlyForwardTransform (frame.data());
            for (int bin = 1; bin < size / 2; ++bin)
            {
                const double hz = bin * rate / size;
                const int band = (int) std::floor (std::log2 (hz / 125.0));
                if (band >= 0 && band < 7)
                    energy[(size_t) band] += (double) frame[(size_t) bin] * frame[(size_t) bin];
            }
        }
    for (auto& e : energy)
        e = 10.0 * std::log10 (e + 1.0e-30);
    return energy;
}

double levelDb (const juce::AudioBuffer<float>& io, int from, int length)
{
    double sum = 0.0;
    for (int channel = 0; channel < 2; ++channel)
        for (int i = from; i < from + length; ++i)
            sum += (double) io.getSample (channel, i) * io.getSample (channel, i);
    return 10.0 * std::log10 (sum / (2.0 * length) + 1.0e-30);
}

class LongHolds : public ::testing::TestWithParam<NamedSetting>
{
};
} // namespace

// A fresh instance's sound (the low cut, the tone filter, the saturation and
// the modulation all on), a phrase, then FREEZE: a minute later the hold is
// as loud and as bright as at its start, in every band.
TEST_P (LongHolds, KeepTheirLevelAndSpectrumForAMinute)
{
    Engine engine;
    setParameters (engine, { { "sync", 0 }, { "timeMs", 500 }, { "mode", GetParam().value }, { "feedback", 60 }, { "mix", 100 } });
    prepare (engine, rate);
    const int seconds = 62, window = 8 * 24000; // whole turns of a Ping-Pong hold
    auto io = phraseThenSilence (seconds * (int) rate);
    renderWithSteps (engine, io, { { (int) (0.9 * rate), { { "freeze", 1 } } } });

    const int early = 2 * (int) rate, late = io.getNumSamples() - window;
    EXPECT_GT (levelDb (io, early, window), -40.0);
    EXPECT_NEAR (levelDb (io, late, window), levelDb (io, early, window), 0.5);
    const auto before = octaveBandsDb (io, early, window), after = octaveBandsDb (io, late, window);
    for (size_t band = 0; band < before.size(); ++band)
        EXPECT_NEAR (after[band], before[band], 0.5) << "octave from " << 125 * (1 << band) << " Hz";
}

INSTANTIATE_TEST_SUITE_P (EveryMode,
                          LongHolds,
                          ::testing::Values (NamedSetting { "Stereo", 0 }, NamedSetting { "PingPong", 1 }, NamedSetting { "Cross", 2 }, NamedSetting { "MidSide", 3 }),
                          caseName);

namespace
{
// A phrase, FREEZE, then from two seconds on what is played over the hold;
// the wet signal alone, ducking as given.
juce::AudioBuffer<float> heldWhilePlaying (const juce::AudioBuffer<float>& playedOver, float ducking)
{
    Engine engine;
    setParameters (engine, { { "sync", 0 }, { "timeMs", 300 }, { "mix", 100 }, { "ducking", ducking }, { "duckSens", 12 } });
    prepare (engine, rate);
    auto io = phraseThenSilence (4 * (int) rate);
    for (int channel = 0; channel < 2; ++channel)
        io.addFrom (channel, 2 * (int) rate, playedOver, channel, 0, playedOver.getNumSamples());
    renderWithSteps (engine, io, { { (int) rate, { { "freeze", 1 } } } });
    return io;
}
} // namespace

// The musician plays over the hold: nothing of it enters the lines, and
// ducking still ducks the held repeats under it.
TEST (Freeze, WhatIsPlayedOverTheHoldStaysOutOfItAndDucksIt)
{
    auto loud = programme (2, 2 * (int) rate);
    const auto unducked = heldWhilePlaying (silence (2, 1), 0.0f);
    const auto playedOver = heldWhilePlaying (loud, 0.0f);
    for (int channel = 0; channel < 2; ++channel)
        for (int i = 2 * (int) rate; i < unducked.getNumSamples(); ++i)
            ASSERT_EQ (playedOver.getSample (channel, i), unducked.getSample (channel, i)) << "channel " << channel << ", sample " << i;

    const auto ducked = heldWhilePlaying (loud, 1.0f);
    const int burst = 2 * (int) rate + 9000 + 1000; // inside a loud stretch of the programme
    EXPECT_LT (levelDb (ducked, burst, 800), levelDb (unducked, burst, 800) - 20.0);
}

namespace
{
class TimeMovesWhileHeld : public ::testing::TestWithParam<NamedSetting>
{
};
} // namespace

// TIME moved while holding moves where the hold is heard from, by a glide
// or a fade as Time Change says; the hold keeps the length it had, its
// repeats still a held period apart, and none is lost or doubled.
TEST_P (TimeMovesWhileHeld, MoveWhereItIsHeardFromButNotItsLength)
{
    Engine engine;
    makePlainEcho (engine, 100.0f, 50.0f);
    setParameter (engine, "timeChange", GetParam().value);
    prepare (engine, rate);
    auto io = silence (2, period * 20);
    addBurst (io);
    renderWithSteps (engine, io, { { period / 2, { { "freeze", 1 } } }, { 5 * period + period / 2, { { "timeMs", 130 } } } });

    const int shift = 30 * period / 100;
    for (int k = 10; k < 20; ++k)
        EXPECT_LT (repeatPeak (io, 0, k), 0.01f) << "nothing left on the old grid, repeat " << k;
    for (int k = 10; k < 19; ++k)
        EXPECT_NEAR (peakIn (io, 0, k * period + shift - 50, k * period + shift + 530), 1.0f, 0.02f) << "held repeat " << k << " on the moved grid";
}

INSTANTIATE_TEST_SUITE_P (BothTimeChanges,
                          TimeMovesWhileHeld,
                          ::testing::Values (NamedSetting { "Glide", 0 }, NamedSetting { "Fade", 1 }),
                          caseName);

// Bypass while holding stands the lines still; out of bypass the hold goes
// on where it stood, at the level it had.
TEST (Freeze, BypassPausesTheHoldAndGivesItBack)
{
    Engine engine;
    makePlainEcho (engine, 100.0f, 50.0f);
    prepare (engine, rate);
    auto io = silence (2, period * 30);
    addBurst (io);
    const int bypassedAt = 3 * period + period / 2, bypassedFor = 10 * period;
    renderWithSteps (engine, io, { { period / 2, { { "freeze", 1 } } }, { bypassedAt, { { "bypass", 1 } } }, { bypassedAt + bypassedFor, { { "bypass", 0 } } } });

    EXPECT_LT (peakIn (io, 0, bypassedAt + fadeSamples, bypassedAt + bypassedFor), 1.0e-6f);
    // The lines stood still through the bypass ramp's last sample, within a
    // chunk of where it reached 1: the grid moved on by the time they stood.
    const int stood = bypassedFor - (int) (0.01 * rate);
    for (int k = 5; k < 19; ++k)
    {
        const int at = k * period + stood;
        EXPECT_NEAR (peakIn (io, 0, at - 100, at + 600), 1.0f, 0.02f) << "repeat " << k;
    }
}
