/*
 * Computes what the meters show, one refresh tick at a time. Nothing is stored here: the caller
 * keeps each level or depth and passes it back on the next tick.
 */
#include "gui/MeterBallistics.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr float peakToLevel = 0.707f;
constexpr float riseCoefficient = 0.22f;
constexpr float fallCoefficient = 0.09f;
constexpr float floorDb = -60.0f;
constexpr float rangeDb = 40.0f;
constexpr int lastVuFrame = 127;
constexpr float duckHold = 0.88f;
constexpr int duckSegments = 14;

// Halves go to the even neighbour: -20 dB sits at 63.5 and shows frame 64.
int roundHalfToEven (float value) { return (int) std::nearbyint (value); }
} // namespace

namespace MeterBallistics
{
float nextLevel (float level, float peak)
{
    const auto target = peak * peakToLevel;
    // From level 0, a peak of 1 aims at 0.707 and reaches about 0.156 in one tick; silence then
    // takes 9 % off per tick.
    const auto coefficient = target > level ? riseCoefficient : fallCoefficient;
    return level + (target - level) * coefficient;
}

int vuFrame (float level)
{
    // Written as a negation so that NaN also gives frame 0, and log10 sees only positive levels.
    if (! (level > 0.0f))
        return 0;

    const auto db = std::max (floorDb, 20.0f * std::log10 (level));
    const auto position = (db + rangeDb) / rangeDb;
    if (position < 0.0f)
        return 0;

    return std::clamp (roundHalfToEven (std::min (position, 1.0f) * (float) lastVuFrame), 0, lastVuFrame);
}

float nextHeldDepth (float heldDepth, float duckPeak)
{
    return std::max (duckHold * heldDepth, std::clamp (duckPeak, 0.0f, 1.0f));
}

int litSegments (float heldDepth) { return roundHalfToEven (heldDepth * (float) duckSegments); }
} // namespace MeterBallistics
