#pragma once

#include "dsp/LagrangeDelayLine.h"

#include <algorithm>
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

        // The makeup written that many samples ago.
        float readWhole (int delay) const noexcept { return data[(position + delay) & mask]; }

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

// Inline, so that they take the instructions of the block that calls them.
inline void MakeupHistory::keep (const Ring& r) noexcept
{
    position = r.position;
    newest = r.newest;
    steadyWrites = std::min (r.steadyWrites, mask + 1);
}

inline void MakeupHistory::skip (int n) noexcept
{
    position = (position - n) & mask;
}

inline void MakeupHistory::Ring::writeRun (const float* makeups, int n) noexcept
{
    // Four at a time while none of them lands on the mirrored first slot,
    // then one by one. Storage and position stay in registers: the stores
    // could alias them.
    float* const storage = data;
    int at = position;
    const int fours = std::min (n, at) / 4;
    int i = 0;
    for (; i < 4 * fours; i += 4)
    {
        at -= 4;
        Float4::loadUnaligned (makeups + i).reversed().storeUnaligned (storage + at + 1);
    }
    position = at;
    if (i > 0)
    {
        // As many writes of the newest makeup in a row as write() counts.
        const float last = makeups[i - 1];
        int same = 1;
        while (same < i && makeups[i - 1 - same] == last)
            ++same;
        steadyWrites = same == i && last == newest ? steadyWrites + i : same;
        newest = last;
    }
    for (; i < n; ++i)
        write (makeups[i]);
}
