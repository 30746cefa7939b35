#pragma once

#include "dsp/LagrangeDelayLine.h"

#include <vector>

// The makeup gain each sample was written into the lines with, kept beside
// them, so that a repeat comes back with the makeup of the saturation it
// went through, not with the makeup of the present setting: turning the
// saturation up while repeats circulate does not lift the old, lightly
// saturated ones. The history has the lines' geometry and moves with them.
// While every kept value is the same, nothing needs to be read or written.
class MakeupHistory
{
public:
    // Allocates as a line of that length and fills it with makeup.
    void prepare (int maximumDelaySamples, float makeup);

    // True while every kept value equals makeup.
    bool holdsOnly (float makeup) const noexcept { return steadyWrites > mask && newest == makeup; }

    // The storage and position for a run of samples, as the lines' Ring.
    struct Ring
    {
        float* data;
        int mask;
        int position;
        float newest;
        int steadyWrites;

        // The makeup of the sample nearest delay i of a run: the second of
        // the four samples the line reads.
        float nearest (const LagrangeTaps& taps, int i) const noexcept { return data[((position + taps.offset[i] + i) & mask) + 1]; }

        // The same for a line read ahead from place in the ring: the history
        // stands where the lines stand, so their places are its places.
        float nearestAt (int place) const noexcept { return data[place + 1]; }

        // n makeups written in a row, as n calls of write() would.
        void writeRun (const float* makeups, int n) noexcept;

        void write (float makeup) noexcept
        {
            data[position] = makeup;
            if (position == 0)
                data[mask + 1] = makeup;
            position = (position - 1) & mask;
            steadyWrites = makeup == newest ? steadyWrites + 1 : 1;
            newest = makeup;
        }
    };

    Ring ring() noexcept { return { buffer.data(), mask, position, newest, steadyWrites }; }
    void keep (const Ring& r) noexcept;

    // Moves on by n samples written with the makeup the history holds only.
    void skip (int n) noexcept;

private:
    std::vector<float> buffer;
    int mask = 0;
    int position = 0;
    float newest = 1.0f;
    int steadyWrites = 0;
};
