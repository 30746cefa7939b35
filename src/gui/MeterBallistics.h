#pragma once

// How the meters move between two refresh ticks. The constants are per tick
// of the editor's 30 Hz refresh.
namespace MeterBallistics
{
// The smoothed level after one tick with the peak the engine published.
float nextLevel (float level, float peak);
// The VU filmstrip frame for a level: -40 dB and below is frame 0, 0 dB and above frame 127.
int vuFrame (float level);
// The held ducking depth after one tick with the depth the engine published.
float nextHeldDepth (float heldDepth, float duckPeak);
// How many of the ducking meter's 14 segments a held depth lights.
int litSegments (float heldDepth);
} // namespace MeterBallistics
