#pragma once

#include <algorithm>

// The engine's choices, in the index order the parameters store them.

enum class Division
{
    half,
    quarter,
    dottedQuarter,
    eighth,
    dottedEighth,
    eighthTriplet,
    sixteenth,
    dottedSixteenth
};

enum class StereoMode
{
    stereo,
    pingPong,
    cross,
    midSide
};

enum class DuckSource
{
    internal,
    externalSidechain
};

// How the repeats follow a move of the delay time: the read point glides
// there (a tape-like pitch swoop), or the lines fade over to a read at the
// new time.
enum class TimeChange
{
    glide,
    fade
};

template <typename Choice>
inline constexpr int choiceCount = 0;
template <>
inline constexpr int choiceCount<Division> = 8;
template <>
inline constexpr int choiceCount<StereoMode> = 4;
template <>
inline constexpr int choiceCount<DuckSource> = 2;
template <>
inline constexpr int choiceCount<TimeChange> = 2;

// The choice of a stored index; an index outside the list takes its nearest end.
template <typename Choice>
constexpr Choice choiceAt (int index) noexcept
{
    return static_cast<Choice> (std::clamp (index, 0, choiceCount<Choice> - 1));
}

template <typename Choice>
constexpr int indexOf (Choice choice) noexcept
{
    return static_cast<int> (choice);
}
