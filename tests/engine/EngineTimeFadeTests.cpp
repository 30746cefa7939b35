#include "dsp/DelayEngine.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

// Fade: a move of the delay time crossfades each line from a read at the
// time it leaves to a read at the new time, 40 ms along a raised cosine;
// the read point itself never travels.
namespace
{
constexpr double fadeSeconds = 0.04;
constexpr double restSeconds = 0.08; // after a fade, before the next may start

// A plain echo, wet only, the filters wide open, no saturation.
EngineParameters plainEcho (float timeMs, TimeChange timeChange, float modDepth = 0.0f, float feedback = 0.0f)
{
    EngineParameters p;
    p.targetMs = timeMs;
    p.feedback = feedback;
    p.tone = 18000.0f;
    p.lowCut = 20.0f;
    p.modDepth = modDepth;
    p.modRate = 1.7f;
    p.mix = 100.0f;
    p.mode = StereoMode::stereo;
    p.timeChange = timeChange;
    return p;
}

// Noise on the left, a different noise on the right, for seconds; rising
// with frequency, so that next to nothing of it lies where the low cut's
// long memory would smear the fade's shares.
juce::AudioBuffer<float> noise (double rate, double seconds)
{
    juce::AudioBuffer<float> io (2, (int) (seconds * rate));
    juce::Random random (5);
    for (int c = 0; c < 2; ++c)
    {
        float previous = 0.0f;
        for (int i = 0; i < io.getNumSamples(); ++i)
        {
            const float next = random.nextFloat() - 0.5f;
            io.setSample (c, i, next - previous);
            previous = next;
        }
    }
    return io;
}

juce::AudioBuffer<float> sine (double rate, double seconds, double frequency)
{
    juce::AudioBuffer<float> io (2, (int) (seconds * rate));
    for (int c = 0; c < 2; ++c)
        for (int i = 0; i < io.getNumSamples(); ++i)
            io.setSample (c, i, (float) (0.5 * std::sin (juce::MathConstants<double>::twoPi * frequency * i / rate)));
    return io;
}

// The engine over io in blocks of blockSize, prepared with the parameters
// parametersAt gives for sample 0, then given those of each block's start.
void render (juce::AudioBuffer<float>& io, double rate, int blockSize, const std::function<EngineParameters (int)>& parametersAt)
{
    DelayEngine engine;
    engine.prepare (rate, parametersAt (0));
    for (int start = 0; start < io.getNumSamples(); start += blockSize)
    {
        EngineBlock block;
        block.left = io.getWritePointer (0, start);
        block.right = io.getWritePointer (1, start);
        block.numSamples = std::min (blockSize, io.getNumSamples() - start);
        engine.process (block, parametersAt (start));
    }
}

juce::AudioBuffer<float> rendered (juce::AudioBuffer<float> io, double rate, int blockSize, const std::function<EngineParameters (int)>& parametersAt)
{
    render (io, rate, blockSize, parametersAt);
    return io;
}

juce::AudioBuffer<float> steady (const juce::AudioBuffer<float>& input, double rate, const EngineParameters& p)
{
    return rendered (input, rate, 64, [p] (int)
                     { return p; });
}

// The reached read's share k samples into a fade.
double shareAt (int k, double rate)
{
    const double length = std::round (fadeSeconds * rate);
    return k < 0 ? 0.0 : k + 1 >= length ? 1.0
                                         : 0.5 - 0.5 * std::cos (juce::MathConstants<double>::pi * (k + 1) / length);
}

// The largest difference between out and the fade from a to b that starts
// at sample from, over [begin, end).
float furthestFromFade (const juce::AudioBuffer<float>& out, const juce::AudioBuffer<float>& a, const juce::AudioBuffer<float>& b, int from, double rate, int begin, int end)
{
    float worst = 0.0f;
    for (int c = 0; c < 2; ++c)
        for (int i = begin; i < end; ++i)
        {
            const double share = shareAt (i - from, rate);
            const double expected = (1.0 - share) * a.getSample (c, i) + share * b.getSample (c, i);
            worst = std::max (worst, (float) std::abs (out.getSample (c, i) - expected));
        }
    return worst;
}

float peakSecondDifference (const juce::AudioBuffer<float>& io, int begin, int end)
{
    float peak = 0.0f;
    for (int c = 0; c < 2; ++c)
        for (int i = std::max (begin, 2); i < end; ++i)
            peak = std::max (peak, std::abs (io.getSample (c, i) - 2.0f * io.getSample (c, i - 1) + io.getSample (c, i - 2)));
    return peak;
}

struct MoveCase
{
    const char* name;
    double rate;
    float fromMs, toMs, modDepth;
    int blockSize;
};

const MoveCase moveCases[] = {
    { "TwiceAsLong", 48000.0, 250.0f, 500.0f, 0.0f, 512 },
    { "ShortWithModulation", 48000.0, 500.0f, 37.0f, 8.0f, 17 },
    { "LongestToShortest", 48000.0, 2000.0f, 1.0f, 2.5f, 64 },
    // Delays shorter than a control interval: the lines run sample by sample.
    { "ShortAtEightKilohertz", 8000.0, 300.0f, 1.5f, 2.5f, 48 },
};

class FadeMove : public ::testing::TestWithParam<MoveCase>
{
};
} // namespace

// Both reads carry the same modulation, and the output is the render at the
// old time handing over to the render at the new one: no read in between,
// so no change of pitch, and the share rises for the fade's length.
TEST_P (FadeMove, HandsTheRenderAtTheOldTimeOverToTheOneAtTheNew)
{
    const auto c = GetParam();
    const auto input = noise (c.rate, 2.6);
    const int move = (int) std::ceil (2.1 * c.rate / c.blockSize) * c.blockSize;
    const auto out = rendered (input, c.rate, c.blockSize, [&] (int start)
                               { return plainEcho (start < move ? c.fromMs : c.toMs, TimeChange::fade, c.modDepth); });
    const auto atOld = steady (input, c.rate, plainEcho (c.fromMs, TimeChange::fade, c.modDepth));
    const auto atNew = steady (input, c.rate, plainEcho (c.toMs, TimeChange::fade, c.modDepth));

    EXPECT_EQ (furthestFromFade (out, atOld, atNew, move, c.rate, 0, move), 0.0f) << "before the move";
    // The filters run on the blend, so they smear the shares by about a
    // share step: far below the 0.1 of a linear law or the 0.5 of a read
    // in between.
    const double steepestShareStep = juce::MathConstants<double>::pi / (2.0 * std::round (fadeSeconds * c.rate));
    EXPECT_LT (furthestFromFade (out, atOld, atNew, move, c.rate, move, input.getNumSamples()), 3.0 * steepestShareStep) << "through the fade and after";
    const int settled = move + (int) (0.1 * c.rate);
    EXPECT_LT (furthestFromFade (out, atOld, atNew, move, c.rate, settled, input.getNumSamples()), 1.0e-5f) << "once the filters forgot the fade";
}

INSTANTIATE_TEST_SUITE_P (Moves,
                          FadeMove,
                          ::testing::ValuesIn (moveCases),
                          [] (const auto& testInfo)
                          { return std::string (testInfo.param.name); });

// Moves 10 ms into a fade and 60 ms, in the rest after it, wait for the
// rest to end; then one fade goes to the last of them, and the one between
// is never heard.
TEST (TimeFade, MovesDuringAFadeAndItsRestAreTakenUpWhenTheyEnd)
{
    const double rate = 48000.0;
    const int blockSize = 32, move = 96000;
    const int length = (int) std::round (fadeSeconds * rate), next = move + length + (int) std::round (restSeconds * rate);
    const auto input = noise (rate, 2.6);
    const auto timeAt = [&] (int start)
    { return start < move ? 250.0f : start < move + 480 ? 300.0f
                                 : start < move + 2880  ? 400.0f
                                                        : 600.0f; };
    const auto out = rendered (input, rate, blockSize, [&] (int start)
                               { return plainEcho (timeAt (start), TimeChange::fade, 2.5f); });
    const auto at250 = steady (input, rate, plainEcho (250.0f, TimeChange::fade, 2.5f));
    const auto at300 = steady (input, rate, plainEcho (300.0f, TimeChange::fade, 2.5f));
    const auto at600 = steady (input, rate, plainEcho (600.0f, TimeChange::fade, 2.5f));

    EXPECT_LT (furthestFromFade (out, at250, at300, move, rate, move, next), 2.0e-3f);
    EXPECT_LT (furthestFromFade (out, at300, at600, next, rate, next, input.getNumSamples()), 2.0e-3f);
    EXPECT_LT (furthestFromFade (out, at300, at600, next, rate, next + length + 4800, input.getNumSamples()), 1.0e-5f);
}

// An impulse with 50 % feedback at 100 ms, moved to 150 ms after its first
// repeat: the repeats go on circulating, now 150 ms apart, each one what the
// same pass round the loop gives at a steady 150 ms.
TEST (TimeFade, FeedbackKeepsCirculatingThroughTheFade)
{
    const double rate = 48000.0;
    juce::AudioBuffer<float> impulse (2, (int) (0.7 * rate));
    impulse.clear();
    for (int c = 0; c < 2; ++c)
        impulse.setSample (c, 0, 1.0f);
    const int move = (int) (0.12 * rate);
    const auto moved = rendered (impulse, rate, 64, [&] (int start)
                                 { return plainEcho (start < move ? 100.0f : 150.0f, TimeChange::fade, 0.0f, 50.0f); });
    const auto at150 = steady (impulse, rate, plainEcho (150.0f, TimeChange::fade, 0.0f, 50.0f));

    const auto peakNear = [rate] (const juce::AudioBuffer<float>& out, double ms)
    { return out.getMagnitude (0, (int) std::lround (ms * 0.001 * rate) - 3, 7); };
    // The low cut's memory of the other spacing moves a peak by a few 1e-4.
    EXPECT_NEAR (peakNear (moved, 100.0), peakNear (at150, 150.0), 1.0e-3f);
    for (int pass = 2; pass <= 4; ++pass)
    {
        const float expected = peakNear (at150, 150.0 * pass);
        EXPECT_GT (expected, 0.5f * std::pow (0.5f, (float) pass));
        EXPECT_NEAR (peakNear (moved, 100.0 + 150.0 * (pass - 1)), expected, 1.0e-3f) << "pass " << pass;
    }
    EXPECT_LT (peakNear (moved, 200.0), 1.0e-3f) << "no repeat at the old spacing";
}

// A sweep of the time in every block, as automation or a tempo ramp gives
// it: fades follow one another without a click, and the last target is
// reached.
TEST (TimeFade, ContinuousMovesStaySmoothAndEndOnTheLastTarget)
{
    const double rate = 48000.0;
    const int blockSize = 64, sweepFrom = 48000, sweepTo = 96000;
    const auto input = sine (rate, 2.6, 440.0);
    const auto timeAt = [&] (int start)
    { return start < sweepFrom ? 500.0f : start >= sweepTo ? 400.0f
                                                           : 500.0f - 100.0f * (float) (start - sweepFrom) / (float) (sweepTo - sweepFrom); };
    const auto out = rendered (input, rate, blockSize, [&] (int start)
                               { return plainEcho (timeAt (start), TimeChange::fade, 2.5f); });
    const auto atEnd = steady (input, rate, plainEcho (400.0f, TimeChange::fade, 2.5f));

    const float steadyPeak = peakSecondDifference (atEnd, sweepFrom, input.getNumSamples());
    EXPECT_LT (peakSecondDifference (out, sweepFrom, sweepTo + 9600), steadyPeak * std::sqrt (2.0f)) << "within 3 dB of the steady repeats";
    EXPECT_LT (furthestFromFade (out, atEnd, atEnd, 0, rate, sweepTo + 9600, input.getNumSamples()), 1.0e-5f) << "on the last target";
}

// Without a move Fade is not heard: everything on, blocks of every size,
// the choice switched back and forth, and the output is Glide's bit for bit.
TEST (TimeFade, UnheardWithoutAMove)
{
    const double rate = 44100.0;
    auto input = noise (rate, 1.5);
    input.applyGainRamp (0, input.getNumSamples(), 1.0f, 0.0f);
    const auto everythingOn = [] (TimeChange timeChange)
    {
        auto p = plainEcho (330.0f, timeChange, 8.0f, 80.0f);
        p.saturation = 1.0f;
        p.tone = 3000.0f;
        p.lowCut = 300.0f;
        p.ducking = 1.0f;
        p.mix = 60.0f;
        p.mode = StereoMode::pingPong;
        return p;
    };
    const auto glide = rendered (input, rate, 333, [&] (int)
                                 { return everythingOn (TimeChange::glide); });
    const auto switching = rendered (input, rate, 333, [&] (int start)
                                     { return everythingOn ((start / 333) % 3 == 1 ? TimeChange::glide : TimeChange::fade); });
    for (int c = 0; c < 2; ++c)
        for (int i = 0; i < input.getNumSamples(); ++i)
            ASSERT_EQ (switching.getSample (c, i), glide.getSample (c, i)) << "channel " << c << " sample " << i;
}
