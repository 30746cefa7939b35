#pragma once

#include <cmath>

// The programme every benchmark plays, in plain C++ so that the in-process
// benchmarks and the LV2 peer benchmark feed the same samples.
namespace BenchmarkSignal
{
inline constexpr double twoPi = 6.283185307179586476925286766559;

// Plucked notes, a new one every eighth of a second, rising through a second.
inline double pluck (double seconds)
{
    const double note = std::fmod (seconds, 0.125);
    return 0.4 * std::exp (-note * 20.0) * std::sin (twoPi * (220.0 + 110.0 * std::floor (seconds * 8.0)) * note);
}

// A kick-like pulse every quarter second, for the sidechain.
inline double kick (double seconds)
{
    const double beat = std::fmod (seconds, 0.25);
    return 0.9 * std::exp (-beat * 30.0) * std::sin (twoPi * 60.0 * beat);
}

// The right channel plays the pluck a little quieter than the left.
inline constexpr double rightChannelGain = 0.8;
} // namespace BenchmarkSignal
