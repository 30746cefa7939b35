/*
 * Pins down the formulas behind the engine's sound without running an engine. The scalar functions
 * are compared with worked values, limits and the standard library. The four-lane versions are
 * then held to the scalar ones bit for bit, which lets the scalar tests vouch for them as well.
 * Last come the replacements for library sine, tangent and power, swept over wide argument ranges.
 * Exact comparisons are deliberate where a result must match to the bit, so a harmless-looking
 * regrouping of a formula can fail here.
 */
#include "dsp/DelayMath.h"
#include "dsp/LagrangeDelayLine.h"
#include "dsp/NearestFloat.h"
#include "dsp/QuadrantSine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

using namespace DelayMath;

namespace
{
struct TargetCase
{
    bool sync;
    float division;
    float timeMs;
    double bpm;
    float expectedMs;
};

// A synced time is 60000 / bpm times the division's share of a beat. At 120 BPM a beat is 500 ms,
// so division 2, one and a half beats, gives 750 ms. At 30 BPM division 0 asks for two beats of
// 2000 ms, and the clamp cuts the 4000 ms to 2000.
const TargetCase targetCases[] = {
    // Every division at 120 BPM.
    { true, 0, 375, 120, 1000.0f },
    { true, 1, 375, 120, 500.0f },
    { true, 2, 375, 120, 750.0f },
    { true, 3, 375, 120, 250.0f },
    { true, 4, 375, 120, 375.0f },
    { true, 5, 375, 120, 166.66667f },
    { true, 6, 375, 120, 125.0f },
    { true, 7, 375, 120, 187.5f },
    // The tempo used until a host reports one.
    { true, 1, 375, 138, 434.78261f },
    // Tempo of zero or less counts as 1 BPM; slow tempos clamp at 2000 ms.
    { true, 4, 375, 0, 2000.0f },
    { true, 4, 375, -20, 2000.0f },
    { true, 0, 375, 30, 2000.0f },
    // Division outside the table takes its nearest end.
    { true, -3, 375, 120, 1000.0f },
    { true, 11, 375, 120, 187.5f },
    // Free time with its clamps.
    { false, 4, 250, 120, 250.0f },
    { false, 4, 0.2f, 120, 1.0f },
    { false, 4, 5000, 120, 2000.0f },
};

float nextFloat (float x) { return std::nextafter (x, 1.0e9f); }
} // namespace

TEST (DelayTime, TargetFollowsTempoDivisionAndClamps)
{
    for (const auto& c : targetCases)
        EXPECT_NEAR (targetDelayMs (c.sync, choiceAt<Division> ((int) c.division), c.timeMs, c.bpm), c.expectedMs, 1.0e-3f)
            << "sync " << c.sync << " division " << c.division << " time " << c.timeMs << " bpm " << c.bpm;
}

TEST (DelayTime, ModulatedDelayNeverLeavesOneToTwoThousandMilliseconds)
{
    constexpr float rate = 48000.0f;
    // The largest swing: depth 8 ms plus the flutter ceiling.
    for (float t : { 1.0f, 3.0f, 9.0f, 500.0f, 1995.0f, 2000.0f })
        for (float m : { -8.12f, -1.0f, 0.0f, 1.0f, 8.12f })
        {
            // The clamp applies to the sum, not to the time alone: 1 ms with -8.12 ms of
            // modulation would be negative and is held at 1 ms, 48 samples.
            const float samples = delaySamples (rate, t, m);
            EXPECT_GE (samples, 0.001f * rate) << t << " " << m;
            EXPECT_LE (samples, 2.0f * rate) << t << " " << m;
            // Inside the limits the clamp must leave the sum alone, so the plain product is
            // expected.
            if (t + m >= 1.0f && t + m <= 2000.0f)
            {
                EXPECT_FLOAT_EQ (samples, rate * ((t + m) * 0.001f));
            }
        }
    // Below 2 kHz the two-sample floor decides.
    EXPECT_EQ (delaySamples (1000.0f, 1.0f, 0.0f), 2.0f);
}

TEST (Saturation, MakeupRestoresTheLevelAtPointThreeFive)
{
    const struct
    {
        float amount, expected;
    } cases[] = { { 0.25f, 1.0514f }, { 0.5f, 1.2252f }, { 1.0f, 2.4868f } };
    // Makeup is 0.35 divided by what saturation leaves of 0.35. At amount 1 the drive is 7, tanh
    // (2.45) / 7 is about 0.1407, and 0.35 / 0.1407 gives the 2.4868 of the last case.
    for (const auto& c : cases)
        EXPECT_NEAR (saturationMakeup (c.amount, 1.0f + 6.0f * c.amount), c.expected, 1.0e-4f) << c.amount;

    EXPECT_EQ (saturationMakeup (0.0f, 1.0f), 1.0f);
    // The plain quotient would be about 1.000004 here; exactly 1 is expected, so tiny amounts must
    // bypass the division.
    EXPECT_EQ (saturationMakeup (0.0001f, 1.0006f), 1.0f);
    for (float a = 0.0f; a <= 1.0f; a += 0.001f)
    {
        const float makeup = saturationMakeup (a, 1.0f + 6.0f * a);
        EXPECT_GE (makeup, 1.0f);
        EXPECT_LE (makeup, 3.0f);
    }
}

TEST (Saturation, FastTanhStaysWithinFourTenMillionthsOfTheLibrary)
{
    float worst = 0.0f;
    for (float x = -12.0f; x <= 12.0f; x += 0.00037f)
        worst = std::max (worst, std::abs (fastTanh (x) - std::tanh (x)));
    EXPECT_LT (worst, 4.0e-7f);
    // Silence must stay exactly silent, and odd symmetry treats both halves of a wave alike.
    EXPECT_EQ (fastTanh (0.0f), 0.0f);
    EXPECT_EQ (fastTanh (-3.0f), -fastTanh (3.0f));
}

TEST (Saturation, UnitGainForSmallSignalsAndTanhAtFullAmount)
{
    // Dividing tanh by the drive undoes its gain near zero, so a small signal keeps its level
    // whatever the amount.
    for (float a : { 0.1f, 0.5f, 1.0f })
        EXPECT_NEAR (saturate (1.0e-4f, a, 1.0f + 6.0f * a), 1.0e-4f, 1.0e-9f);
    for (float x : { -0.9f, -0.2f, 0.3f, 1.5f })
        EXPECT_NEAR (saturate (x, 1.0f, 7.0f), std::tanh (7.0f * x) / 7.0f, 1.0e-7f);
    // Between the ends it is the fused blend of input and tanh.
    EXPECT_EQ (saturate (0.6f, 0.3f, 2.8f), std::fma (0.3f, std::tanh (2.8f * 0.6f) / 2.8f - 0.6f, 0.6f));
}

TEST (Ducking, DepthFollowsDetectorLevelAndSensitivity)
{
    const float minus48Db = std::pow (10.0f, -48.0f / 20.0f);
    const struct
    {
        float envelope, sens, expected;
    } cases[] = {
        { 0.0f, 0.0f, 0.0f },
        { minus48Db, 0.0f, 0.0f },
        { 1.0f, 0.0f, 1.0f },
        { 0.0f, 12.0f, 0.0f },
        { minus48Db, 12.0f, 0.25f },
        { 1.0f, 12.0f, 1.0f },
        { 0.0f, 24.0f, 0.25f },
        { minus48Db, 24.0f, 0.5f },
        { 1.0f, 24.0f, 1.0f },
        { std::pow (10.0f, -24.0f / 20.0f), 24.0f, 1.0f },
        { std::pow (10.0f, -24.0f / 20.0f), 0.0f, 0.5f },
        { 1.0e-30f, 24.0f, 0.25f }, // far below the -60 dB floor
    };
    // Zero and 1.0e-30 must both land on the floor instead of following the logarithm down: at 24
    // dB that is (-60 + 48 + 24) / 48 = 0.25.
    for (const auto& c : cases)
        EXPECT_NEAR (duckFraction (c.envelope, c.sens), c.expected, 1.0e-5f) << c.envelope << " at " << c.sens << " dB";
}

TEST (Ducking, FastLogarithmStaysWithinSixTenMillionths)
{
    float worst = 0.0f;
    // Growing by a factor spreads the points evenly over the decades, from -140 dB to about +26
    // dB; a fixed step would barely touch the quiet end.
    for (float x = 1.0e-7f; x < 20.0f; x *= 1.0007f)
        worst = std::max (worst, std::abs (fastLog10 (x) - std::log10 (x)));
    EXPECT_LT (worst, 6.0e-7f);
}

TEST (Ducking, EnvelopeCoefficientsHaveTheirFloors)
{
    // The second argument is the shortest time allowed, in milliseconds, so 0.01 ms is treated as
    // 0.1 ms.
    EXPECT_EQ (envelopeCoefficient (0.01f, 0.1f, 48000.0f), envelopeCoefficient (0.1f, 0.1f, 48000.0f));
    EXPECT_EQ (envelopeCoefficient (2.0f, 10.0f, 48000.0f), envelopeCoefficient (10.0f, 10.0f, 48000.0f));
    // Above the floor the coefficient is exp (-1 / samples): 5 ms at 48 kHz is 240 samples.
    EXPECT_NEAR (envelopeCoefficient (5.0f, 0.1f, 48000.0f), std::exp (-1.0f / 240.0f), 1.0e-7f);
}

TEST (MixLaw, DryFullToHalfWayWetFullFromHalfWay)
{
    const struct
    {
        float mix, dryGain, wetGain;
    } cases[] = { { 0.0f, 1, 0 }, { 0.25f, 1, 0.5f }, { 0.5f, 1, 1 }, { 0.75f, 0.5f, 1 }, { 1.0f, 0, 1 } };
    // The gains are min (1, 2 * (1 - mix)) and min (1, 2 * mix). These mixes and gains are exact
    // in binary, which permits the equality checks.
    for (const auto& c : cases)
    {
        const auto gains = mixGains (c.mix);
        EXPECT_EQ (gains.dry, c.dryGain) << c.mix;
        EXPECT_EQ (gains.wet, c.wetGain) << c.mix;
        EXPECT_EQ (mixLaw (0.3f, -0.7f, gains), c.dryGain * 0.3f + c.wetGain * -0.7f);
    }
}

TEST (FeedbackColour, CutoffsClampToTheirRangesAndBelowNyquist)
{
    // The ceiling is 0.45 of the sample rate, 14400 Hz at 32 kHz; the floors are 200 Hz for the
    // tone and 20 Hz for the low cut.
    EXPECT_EQ (toneCutoffHz (18000.0f, 44100.0), 18000.0f);
    EXPECT_EQ (toneCutoffHz (18000.0f, 32000.0), 14400.0f);
    EXPECT_EQ (toneCutoffHz (100.0f, 44100.0), 200.0f);
    EXPECT_EQ (lowCutCutoffHz (800.0f, 44100.0), 800.0f);
    EXPECT_EQ (lowCutCutoffHz (10.0f, 44100.0), 20.0f);
    EXPECT_EQ (lowCutCutoffHz (800.0f, 1000.0), 450.0f);
    // A low cut above the tone cutoff is left as it is.
    EXPECT_EQ (lowCutCutoffHz (800.0f, 44100.0), 800.0f);
    EXPECT_EQ (toneCutoffHz (200.0f, 44100.0), 200.0f);
}

TEST (OutputGain, DecibelsToGain)
{
    EXPECT_NEAR (outputGain (-24.0f), 0.0631f, 1.0e-4f);
    EXPECT_EQ (outputGain (0.0f), 1.0f);
    EXPECT_NEAR (outputGain (12.0f), 3.9811f, 1.0e-4f);
    // Plain conversion would give 0.00001; a level this low must mute completely.
    EXPECT_EQ (outputGain (-100.0f), 0.0f);
}

TEST (Smoothing, RetargetToleranceIsOneFloatStepRelative)
{
    EXPECT_TRUE (withinFloatTolerance (375.0f, 375.0f));
    EXPECT_TRUE (withinFloatTolerance (375.0f, nextFloat (375.0f)));
    EXPECT_FALSE (withinFloatTolerance (375.0f, 375.1f));
    // A purely relative tolerance would shrink to nothing at zero. The value 1.0e-39 lies below
    // the smallest normal float and counts as zero, while 1.0e-30 does not.
    EXPECT_TRUE (withinFloatTolerance (0.0f, 1.0e-39f));
    EXPECT_FALSE (withinFloatTolerance (0.0f, 1.0e-30f));
}

// The engine works on four lanes at once; each lane must give the float
// result bit for bit.
TEST (Lanes, FourLaneFormulasMatchTheScalarOnesBitForBit)
{
    std::mt19937 random (3);
    std::uniform_real_distribution<float> unit (-1.0f, 1.0f);
    for (int round = 0; round < 20000; ++round)
    {
        alignas (16) float a[4], b[4], c[4], out[4];
        for (int i = 0; i < 4; ++i)
        {
            a[i] = unit (random);
            b[i] = unit (random);
            c[i] = unit (random);
        }

        // It reads whatever out holds at the moment, so each call must directly follow the store
        // it checks.
        const auto check = [&] (const char* what, auto scalar)
        {
            for (int i = 0; i < 4; ++i)
                ASSERT_EQ (out[i], scalar (i)) << what << " lane " << i << " " << a[i] << " " << b[i] << " " << c[i];
        };
        const Float4 va = Float4::load (a), vb = Float4::load (b), vc = Float4::load (c);

        // Times from 0 to 2000 ms with swings of up to 8.12 ms reach both ends of the clamp as
        // well as the range between.
        delaySamples (48000.0f, va * Float4 (1000.0f) + Float4 (1000.0f), vb * Float4 (8.12f)).store (out);
        check ("delay", [&] (int i)
               { return delaySamples (48000.0f, a[i] * 1000.0f + 1000.0f, b[i] * 8.12f); });

        const Float4 amount = abs (vb), drive = Float4 (1.0f) + Float4 (6.0f) * amount;
        saturate (va * Float4 (3.0f), amount, drive).store (out);
        check ("saturate", [&] (int i)
               { return saturate (a[i] * 3.0f, std::abs (b[i]), 1.0f + 6.0f * std::abs (b[i])); });

        // Sensitivity is one value shared by the four lanes, hence b[0] in each scalar call too.
        duckFraction (abs (va), 24.0f * b[0]).store (out);
        check ("duck", [&] (int i)
               { return duckFraction (std::abs (a[i]), 24.0f * b[0]); });

        const Float4 mix = abs (vc);
        mixLaw (va, vb, mixGains (mix)).store (out);
        check ("mix", [&] (int i)
               { return mixLaw (a[i], b[i], mixGains (std::abs (c[i]))); });

        Float4 whole, frac, weights[4];
        lagrangeSplit (abs (va) * Float4 (90000.0f), whole, frac, weights);
        weights[3].store (out);
        check ("lagrange", [&] (int i)
               {
                   float w, f, ws[4];
                   lagrangeSplit (std::abs (a[i]) * 90000.0f, w, f, ws);
                   return ws[3]; });
    }
}

TEST (Lanes, FourLaneSineIsTheLibrarySineInEveryQuarterOfTheTurn)
{
    // A fine logarithmic sweep of the tiny phases and an even spread of the
    // turn, four neighbouring phases of one quarter at a time.
    long compared = 0, differing = 0;
    float worst = 0.0f;
    const auto compare = [&] (const float (&x)[4])
    {
        // replaceBySines takes a single quarter for the whole group, so a group that straddles two
        // is left out and not counted.
        const int quarter = QuadrantSine::quarterOf (x[0]);
        for (float value : x)
            if (QuadrantSine::quarterOf (value) != quarter)
                return;
        alignas (16) float in[4], out[4];
        std::memcpy (in, x, sizeof (in));
        std::memcpy (out, x, sizeof (out));
        QuadrantSine::replaceBySines (out, 4, quarter);
        for (int i = 0; i < 4; ++i)
        {
            const float expected = std::sin (in[i]);
            ++compared;
            if (out[i] != expected)
            {
                ++differing;
                worst = std::max (worst, std::abs (out[i] - expected));
            }
        }
    };

    for (float x = 1.0e-30f; x < 0.01f; x *= 1.00004f)
        compare ({ x, std::nextafter (x, 1.0f), x * 1.00001f, x * 1.00003f });
    for (int i = 0; i < 4000000; i += 4)
        compare ({ (float) i * (twoPi / 4.0e6f), (float) (i + 1) * (twoPi / 4.0e6f), (float) (i + 2) * (twoPi / 4.0e6f), (float) (i + 3) * (twoPi / 4.0e6f) });
    // Corner cases: exact zeros beside ordinary phases, the float nearest a quarter turn, and the
    // last float before a full turn.
    compare ({ 0.0f, 0.0f, 1.0e-20f, 0.5f });
    compare ({ 1.5707964f, 1.5707964f, 1.5707964f, 1.5707964f });
    compare ({ 5.6f, 6.0f, 6.2f, std::nextafter (twoPi, 0.0f) });

    // Every quarter of the turn was reached.
    EXPECT_GT (compared, 3900000);
    // The library's own variants may round a rare value the other way.
    EXPECT_LE (differing, compared / 1000000) << "of " << compared;
    // Just over one float step for values between 0.5 and 1, so a differing result may be off by a
    // single rounding there.
    EXPECT_LE (worst, 6.0e-8f);
}

// The filters' tangent and the cutoff ramps' power stand in for the
// library's, so they must give the library's float for every argument.
TEST (NearestFloat, StandInsGiveTheLibrarysFloats)
{
    std::mt19937 random (17);
    long differing = 0;
    // Mismatches are counted, not asserted one by one, so a failure reports how many arguments
    // differ.
    const auto checkTangent = [&] (double x)
    { differing += NearestFloat::tangent (x) != (float) std::tan (x) ? 1 : 0; };
    for (double rate : { 8000.0, 44100.0, 48000.0, 192000.0 })
    {
        // Cutoffs up to 0.45 of the rate put the tangent's argument at no more than about 1.4137,
        // one of the fixed points tried below.
        std::uniform_real_distribution<float> cutoff (20.0f, (float) (0.45 * rate));
        for (int i = 0; i < 500000; ++i)
            checkTangent (3.141592653589793238 * cutoff (random) / rate);
    }
    // Around the turn to the reflected fraction, and the ends.
    for (double x = 0.7853; x < 0.7855; x += 1.0e-9)
        checkTangent (x);
    for (double x : { 1.0e-12, 1.0e-6, 1.4137, 1.4999999, 1.5, 2.0 })
        checkTangent (x);

    std::uniform_real_distribution<float> logOfRatio (-5.0f, 5.0f), scale (-6.0f, 0.0f);
    const auto checkPower = [&] (float r, int n)
    { differing += NearestFloat::power (r, n) != (float) std::pow ((double) r, n) ? 1 : 0; };
    // The random scale shrinks the logarithm by up to a million, so many ratios fall very close to
    // 1, where small errors in the power are easiest to miss.
    for (int i = 0; i < 1000000; ++i)
        checkPower (std::exp (logOfRatio (random) * std::pow (10.0f, scale (random))), 16);
    // The extremes leave float's range: 1.0e-3 to the 16th is 1.0e-48 and becomes zero, and 1.0e9
    // to the 16th becomes infinity. The replacement has to end up at the same values.
    for (float r : { 0.0f, 1.0f, 1.0e-3f, 2.0f, 1.0e9f })
        for (int n : { 1, 15, 16 })
            checkPower (r, n);
    EXPECT_EQ (differing, 0);
}
