/*
 * Runs LinearRamps and GeometricRamp in lockstep with juce::SmoothedValue: both sides get the same
 * reset, start value and randomly drawn targets, then move on by the same number of samples, and
 * the results are compared with exact equality. The linear ramps hand out runs of up to 16 values
 * for four lanes at once, while the geometric one skips ahead and gives only the value it reaches.
 * State carries over from round to round, so a failed assertion ends the test there.
 */
#include "dsp/GeometricRamp.h"
#include "dsp/LinearRamps.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <gtest/gtest.h>

#include <random>

// The engine's ramps stand in for JUCE's smoothers, which the reference
// delay runs: every value must be the same float.
TEST (Ramps, LinearRunsAreJuceSmoothedValuesBitForBit)
{
    std::mt19937 random (11);
    std::uniform_int_distribution<int> runLength (1, 16), action (0, 3);
    std::uniform_real_distribution<float> value (-2.0f, 2.0f);
    constexpr int lane = 2; // the others stay on their values
    LinearRamps ramps;
    juce::SmoothedValue<float, juce::ValueSmoothingTypes::Linear> juceRamp;
    for (int other = 0; other < LinearRamps::lanes; ++other)
        ramps.setCurrentAndTargetValue (other, -0.5f * (float) other);
    // 2 ms at 48 kHz is 96 steps, several runs long, so retargets often arrive while the ramp is
    // still moving.
    ramps.reset (lane, 48000.0, 0.002);
    juceRamp.reset (48000.0, 0.002);
    ramps.setCurrentAndTargetValue (lane, 0.3f);
    juceRamp.setCurrentAndTargetValue (0.3f);
    for (int round = 0; round < 20000; ++round)
    {
        // Retargets now and then, sometimes to the present target.
        if (action (random) == 0)
        {
            // Drawn once and given to both. Repeating the present target must not restart the
            // ramp: JUCE ignores it and keeps counting down.
            const float target = action (random) == 0 ? juceRamp.getTargetValue() : value (random);
            ramps.setTargetValue (lane, target);
            juceRamp.setTargetValue (target);
        }
        // Each row holds the longest run, 16 floats or 64 bytes, so every row starts on a 16-byte
        // boundary. Only the first n values are read back.
        alignas (16) float rows[4][16];
        const int n = runLength (random);
        ramps.takeValues (rows[0], rows[1], rows[2], rows[3], n);
        for (int i = 0; i < n; ++i)
        {
            ASSERT_EQ (rows[lane][i], juceRamp.getNextValue()) << "round " << round << " value " << i;
            for (int other : { 0, 1, 3 })
                ASSERT_EQ (rows[other][i], -0.5f * (float) other) << "round " << round << " lane " << other;
        }
        // Catches a step count that is off even where the values still agree.
        ASSERT_EQ (ramps.isSmoothing (lane), juceRamp.isSmoothing());
    }
}

// Four ramps side by side, one a lane: each lane gives what its own JUCE
// smoother gives, whether it is steady, moving or landing inside the run.
TEST (Ramps, FourSideBySideAreFourJuceSmoothedValuesBitForBit)
{
    std::mt19937 random (13);
    std::uniform_int_distribution<int> runLength (1, 16), action (0, 5);
    std::uniform_real_distribution<float> value (-2.0f, 2.0f);
    // At 48 kHz these give 4 (4.8 rounded down), 96, 480 and 2400 steps: the shortest can start
    // and land within one run, the longest spans hundreds.
    const double rampSeconds[] = { 0.0001, 0.002, 0.01, 0.05 };
    LinearRamps ramps;
    juce::SmoothedValue<float, juce::ValueSmoothingTypes::Linear> juceRamps[4];
    for (int r = 0; r < 4; ++r)
    {
        ramps.reset (r, 48000.0, rampSeconds[r]);
        juceRamps[r].reset (48000.0, rampSeconds[r]);
        ramps.setCurrentAndTargetValue (r, 0.1f * (float) r);
        juceRamps[r].setCurrentAndTargetValue (0.1f * (float) r);
    }
    for (int round = 0; round < 20000; ++round)
    {
        for (int r = 0; r < 4; ++r)
        {
            // Drawn for each lane separately, so one run can mix steady and moving lanes.
            if (action (random) == 0)
            {
                const float target = value (random);
                ramps.setTargetValue (r, target);
                juceRamps[r].setTargetValue (target);
            }
        }
        alignas (16) float rows[4][16];
        const int n = runLength (random);
        ramps.takeValues (rows[0], rows[1], rows[2], rows[3], n);
        for (int r = 0; r < 4; ++r)
        {
            for (int i = 0; i < n; ++i)
                ASSERT_EQ (rows[r][i], juceRamps[r].getNextValue()) << "round " << round << " ramp " << r << " value " << i;
            ASSERT_EQ (ramps.isSmoothing (r), juceRamps[r].isSmoothing()) << "round " << round << " ramp " << r;
        }
    }
}

TEST (Ramps, GeometricSkipsAreJuceSmoothedValuesBitForBit)
{
    std::mt19937 random (12);
    std::uniform_int_distribution<int> action (0, 5);
    // A multiplicative ramp cannot reach or cross zero, so every target stays positive.
    std::uniform_real_distribution<float> cutoff (20.0f, 18000.0f);
    GeometricRamp ramp;
    juce::SmoothedValue<float, juce::ValueSmoothingTypes::Multiplicative> juceRamp;
    // 30 ms is 1440 steps, or 90 skips of 16; with a retarget about every sixth round, new glides
    // mostly start from the middle of the last.
    ramp.reset (48000.0, 0.03);
    juceRamp.reset (48000.0, 0.03);
    ramp.setCurrentAndTargetValue (1000.0f);
    juceRamp.setCurrentAndTargetValue (1000.0f);
    for (int round = 0; round < 20000; ++round)
    {
        if (action (random) == 0)
        {
            const float target = cutoff (random);
            ramp.setTargetValue (target);
            juceRamp.setTargetValue (target);
        }
        // Mostly a control interval; now and then another length.
        const int n = action (random) == 0 ? 1 + round % 40 : 16;
        ASSERT_EQ (ramp.skip (n), juceRamp.skip (n)) << "round " << round;
    }
}
