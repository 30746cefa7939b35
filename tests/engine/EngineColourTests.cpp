#include "EngineHarness.h"

#include <gtest/gtest.h>

#include <complex>

using namespace EngineHarness;

namespace
{
constexpr double rate = 48000.0;
constexpr int period = 4800; // 100 ms

// Magnitude of one frequency in a window of one channel.
double magnitudeAt (const juce::AudioBuffer<float>& buffer, int from, int length, double hz)
{
    std::complex<double> sum;
    for (int i = 0; i < length; ++i)
        sum += (double) buffer.getSample (0, from + i) * std::polar (1.0, -juce::MathConstants<double>::twoPi * hz * i / rate);
    return std::abs (sum);
}
} // namespace

TEST (FeedbackColour, EachRepeatIsDarkerAndThinnerThanTheOneBefore)
{
    Engine engine;
    makePlainEcho (engine, 100.0f, 90.0f);
    setParameters (engine, { { "tone", 3000 }, { "hpf", 300 } });
    prepare (engine, rate);
    auto io = impulse (2, period * 7, 0);
    render (engine, io);

    // Each repeat starts a period after the last and has died away well
    // before the next one.
    double lastLow = 1.0e9, lastHigh = 1.0e9;
    for (int repeat = 1; repeat <= 5; ++repeat)
    {
        const int from = repeat * period - 100;
        const double low = magnitudeAt (io, from, period, 80.0);
        const double mid = magnitudeAt (io, from, period, 1000.0);
        const double high = magnitudeAt (io, from, period, 10000.0);
        ASSERT_GT (mid, 1.0e-3) << "repeat " << repeat;
        EXPECT_LT (low / mid, 0.8 * lastLow) << "repeat " << repeat << " is not thinner";
        EXPECT_LT (high / mid, 0.8 * lastHigh) << "repeat " << repeat << " is not darker";
        lastLow = low / mid;
        lastHigh = high / mid;
    }
}

TEST (FeedbackColour, SaturationOffPassesTheLineInputsUnchanged)
{
    // With saturation at 0 the repeats of a loud impulse keep their exact
    // proportion to a quiet one: nothing non-linear is left in the loop.
    const auto render = [] (float amplitude)
    {
        Engine engine;
        makePlainEcho (engine, 100.0f, 70.0f);
        prepare (engine, rate);
        auto io = impulse (2, period * 4, 0, amplitude);
        EngineHarness::render (engine, io);
        return io;
    };
    const auto quiet = render (0.01f);
    const auto loud = render (4.0f);
    for (int i = 0; i < quiet.getNumSamples(); ++i)
        ASSERT_NEAR (loud.getSample (0, i), 400.0f * quiet.getSample (0, i), 1.0e-4f) << i;
}
