#pragma once

// When the delay's sound has died away: the one notion the engine's rest
// and the renderer's automatic tail share.
namespace Decay
{
// -90 dBFS: an output that stays below it is silent. Two steps of 16-bit
// audio, and below the noise of any room or converter a listener turns up.
inline constexpr float inaudibleLevel = 3.1622776e-5f;

// The most a sample held in the lines can grow on its way out, whatever the
// settings: the Lagrange read (1.25), the low cut and tone filters' overshoot
// (3.2 at the widest, at 8 kHz), the largest saturation makeup (3) and the
// output gain at +12 dB (3.98); ducking and the mix only lower it. 47.8,
// rounded up.
inline constexpr float loudestLineToOutput = 50.0f;

// Below this (-124 dBFS) what the lines hold stays below inaudibleLevel at
// the output however loud the settings; the feedback (at most 95 %, through
// filters and a saturation that never raise a tone) only lowers it further.
inline constexpr float inaudibleInLines = inaudibleLevel / loudestLineToOutput;

// The longest a repeat takes to come back: the longest delay, 2 s with its
// modulation, and a margin. A tail that has stayed below inaudibleLevel this
// long has no repeat left to come.
inline constexpr double longestReturnSeconds = 2.1;
} // namespace Decay
