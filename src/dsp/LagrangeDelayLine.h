#pragma once

#include "dsp/InstructionSets.h"

#include <algorithm>
#include <vector>

// The fractional delay as JUCE's Lagrange3rd line splits and weighs it:
// integer part (moved back by one when it can be, so there is a sample of
// history before the point) and fractional part, then the four weights.
template <typename T>
inline void lagrangeSplit (const T& delay, T& whole, T& frac, T (&weights)[4]) noexcept
{
    whole = truncated (delay);
    frac = delay - whole;
    const T one (1.0f);
    // Adding or taking away 0 leaves these non-negative values unchanged.
    const T step = select (one <= whole, one, T (0.0f));
    frac = frac + step;
    whole = whole - step;

    const T d1 = frac - one;
    const T d2 = frac - T (2.f);
    const T d3 = frac - T (3.f);
    weights[0] = -d1 * d2 * d3 / T (6.f);
    weights[1] = d2 * d3 * T (0.5f);
    weights[2] = -d1 * d3 * T (0.5f);
    weights[3] = d1 * d2 / T (6.f);
}

// The interpolated value of four neighbouring samples s0..s3, the newest
// first, with the sum order of JUCE's Lagrange3rd.
template <typename T>
inline T lagrangeInterpolate (T s0, T s1, T s2, T s3, const T (&weights)[4], T frac) noexcept
{
    return s0 * weights[0] + frac * ((s1 * weights[1] + s2 * weights[2]) + s3 * weights[3]);
}

// Where and how to read a run of up to 16 fractional delays: per delay the
// offset of the first of four neighbouring samples, the fractional part and
// the four Lagrange weights. The offset counts from where the line stands at
// the start of the run: the n-th delay of the run is read after n samples
// have been written, so its whole delay is offset + n.
struct LagrangeTaps
{
    static constexpr int capacity = 16;
    alignas (16) float weights[4][capacity] {};
    alignas (16) float frac[capacity] {};
    alignas (16) int offset[capacity] {};
};

// A single-channel fractional delay with third-order Lagrange interpolation.
// It reads the same samples with the same arithmetic as
// juce::dsp::DelayLine<float, Lagrange3rd> driven by one popSample and one
// pushSample per sample. The storage is a power of two, so the ring wraps
// with a mask, and the first three samples are mirrored past its end, so the
// four samples of a read always lie side by side.
class LagrangeDelayLine
{
public:
    // Allocates and clears; delays are limited to [0, maximumDelaySamples].
    void prepare (int maximumDelaySamples);
    // The power-of-two ring that holds such a line.
    static int ringSizeFor (int maximumDelaySamples) noexcept;
    void clear() noexcept;
    // Clears the storage from sample from on, at most count samples, where
    // the line stands still; returns where the clearing got to (past the
    // storage once all of it is clear).
    int clearFrom (int from, int count) noexcept;

    // The taps for the first numDelays delays, worked out in whole groups of
    // four (delays has room for them). Returns the shortest whole delay
    // among them, in samples. Inline, so that it takes the instructions of
    // the block that calls it.
    float tapsFor (const float* delays, int numDelays, LagrangeTaps& taps) const noexcept;
    // The same for two lines at once, a group of four of each side by side
    // in one register of eight (for the AVX2 copy of the block). Returns the
    // shortest whole delay of both.
    template <EngineInstructions isa>
    static float tapsForBoth (const LagrangeDelayLine& left, const float* delaysL, LagrangeTaps& tapsL, const LagrangeDelayLine& right, const float* delaysR, LagrangeTaps& tapsR, int numDelays) noexcept;

private:
    // The taps of groups of four delays from index on (T is Float4, or
    // Float8 for a group of each of two runs side by side): handed to keep
    // group by group, with the offsets still as floats. Gives the shortest
    // whole delays in every lane.
    template <typename T, typename DelaysAt, typename Keep>
    static T tapsOfGroups (const T& longest, const T& firstIndex, int numDelays, DelaysAt delaysAt, Keep keep) noexcept
    {
        T shortest = longest, index = firstIndex;
        for (int first = 0; first < numDelays; first += 4)
        {
            const T delay = min (max (delaysAt (first), T (0.0f)), longest);

            T whole, frac, weights[4];
            lagrangeSplit (delay, whole, frac, weights);
            keep (first, frac, whole - index, weights);

            const int inRun = numDelays - first;
            shortest = min (shortest, inRun >= 4 ? whole : select (firstIndex < T ((float) inRun), whole, longest));
            index = index + T (4.0f);
        }
        return shortest;
    }

public:
    // The storage and position for a run of samples, held in registers while
    // the run lasts; keep() stores the position back.
    struct Ring
    {
        float* data;
        int mask;
        int position;

        // Delay i of a run, read where the line stands now, after i writes
        // or fewer.
        float read (const LagrangeTaps& taps, int i) const noexcept
        {
            const float* s = data + ((position + taps.offset[i] + i) & mask);
            const float weights[4] = { taps.weights[0][i], taps.weights[1][i], taps.weights[2][i], taps.weights[3][i] };
            return lagrangeInterpolate (s[0], s[1], s[2], s[3], weights, taps.frac[i]);
        }

        // The sample written that many samples ago, as it was written.
        float readWhole (int delay) const noexcept { return data[(position + delay) & mask]; }

        // Delays first to first + 3 of a run, read before the run has
        // written anything. Right while every delay of the run is at least
        // as long as the run, so nothing it reads is written before it would
        // have been read. Each read's place in the ring goes to
        // atPlace (i, place), for what is kept beside the line in its geometry.
        template <typename AtPlace>
        Float4 readAhead (const LagrangeTaps& taps, int first, AtPlace&& atPlace) const noexcept
        {
            const auto samplesOf = [&] (int i)
            {
                const int place = (position + taps.offset[i]) & mask;
                atPlace (i, place);
                return Float4::loadUnaligned (data + place);
            };
            Float4 s0 = samplesOf (first), s1 = samplesOf (first + 1), s2 = samplesOf (first + 2), s3 = samplesOf (first + 3);
            transpose (s0, s1, s2, s3);
            const Float4 weights[4] = { Float4::load (taps.weights[0] + first), Float4::load (taps.weights[1] + first), Float4::load (taps.weights[2] + first), Float4::load (taps.weights[3] + first) };
            return lagrangeInterpolate (s0, s1, s2, s3, weights, Float4::load (taps.frac + first));
        }

        // Stores the newest sample and moves the ring on by one sample.
        void write (float sample) noexcept
        {
            data[position] = sample;
            if (position < mirrored)
                data[position + mask + 1] = sample;
            position = (position - 1) & mask;
        }

        // Four samples in a row, the first first. Always inline: called
        // where the caller keeps the ring in registers.
        [[gnu::always_inline]] void writeFour (Float4 samples) noexcept
        {
            const int last = position - 3;
            if (last < mirrored)
            {
                alignas (16) float each[4];
                samples.store (each);
                for (float sample : each)
                    write (sample);
                return;
            }
            samples.reversed().storeUnaligned (data + last);
            position = last - 1;
        }
    };

    Ring ring() noexcept { return { buffer.data(), mask, position }; }
    void keep (const Ring& r) noexcept { position = r.position; }

private:
    static constexpr int mirrored = 3;

    std::vector<float> buffer;
    int mask = 0;
    int position = 0;
    float maximumDelay = 0.0f;
};

inline float LagrangeDelayLine::tapsFor (const float* delays, int numDelays, LagrangeTaps& taps) const noexcept
{
    const auto keep = [&taps] (int first, const Float4& frac, const Float4& offset, const Float4 (&weights)[4])
    {
        frac.store (taps.frac + first);
        storeTruncated (offset, taps.offset + first);
        for (int k = 0; k < 4; ++k)
            weights[k].store (taps.weights[k] + first);
    };
    const Float4 shortest = tapsOfGroups (
        Float4 (maximumDelay), Float4 (0.0f, 1.0f, 2.0f, 3.0f), numDelays, [delays] (int first)
        { return Float4::loadUnaligned (delays + first); },
        keep);
    return shortest.smallest();
}

template <EngineInstructions isa>
float LagrangeDelayLine::tapsForBoth (const LagrangeDelayLine& left, const float* delaysL, LagrangeTaps& tapsL, const LagrangeDelayLine& right, const float* delaysR, LagrangeTaps& tapsR, int numDelays) noexcept
{
    using Float8 = InstructionSets::Float8For<isa>;
    const auto keep = [&tapsL, &tapsR] (int first, const Float8& frac, const Float8& offset, const Float8 (&weights)[4])
    {
        frac.lower().store (tapsL.frac + first);
        frac.upper().store (tapsR.frac + first);
        storeTruncated (offset, tapsL.offset + first, tapsR.offset + first);
        for (int k = 0; k < 4; ++k)
        {
            weights[k].lower().store (tapsL.weights[k] + first);
            weights[k].upper().store (tapsR.weights[k] + first);
        }
    };
    const Float4 index (0.0f, 1.0f, 2.0f, 3.0f);
    const Float8 shortest = tapsOfGroups (
        Float8 (Float4 (left.maximumDelay), Float4 (right.maximumDelay)), Float8 (index, index), numDelays, [delaysL, delaysR] (int first)
        { return Float8 (Float4::loadUnaligned (delaysL + first), Float4::loadUnaligned (delaysR + first)); },
        keep);
    return std::min (shortest.lower().smallest(), shortest.upper().smallest());
}
