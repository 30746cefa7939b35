#pragma once

#include <algorithm>
#include <cmath>

// The hold's share of what the lines are written with: 0 while they run as
// a delay, 1 while they hold what they circulate, and between the two a
// turn over a short fade either way, flat at both ends, so neither the
// input's leaving nor its return clicks. The lines hold at one whole delay,
// the one they ran at when the turn left 0, until the hold has let go.
class FreezeHold
{
public:
    static constexpr double seconds = 0.03;

    void prepare (double sampleRate, bool frozen, int wholeDelaySamples) noexcept
    {
        length = std::max (1, (int) std::lround (seconds * sampleRate));
        position = frozen ? length : 0;
        holding = frozen;
        loop = wholeDelaySamples;
    }

    // Turns toward holding or letting go.
    void aim (bool frozen, int wholeDelaySamples) noexcept
    {
        if (frozen && position == 0)
            loop = wholeDelaySamples;
        holding = frozen;
    }

    // No share of the hold, and none on its way.
    bool isIdle() const noexcept { return position == 0 && ! holding; }
    // On its way to holding or to letting go.
    bool isTurning() const noexcept { return holding ? position < length : position > 0; }
    int wholeDelay() const noexcept { return loop; }

    // The hold's share of each of the next n samples into row.
    void takeShares (float* row, int n) noexcept
    {
        for (int i = 0; i < n; ++i)
        {
            position = std::clamp (position + (holding ? 1 : -1), 0, length);
            const float x = (float) position / (float) length;
            row[i] = x * x * (3.0f - 2.0f * x);
        }
    }

private:
    int length = 1, position = 0;
    bool holding = false;
    int loop = 2;
};
