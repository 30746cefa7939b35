#include "gui/TapTempo.h"

#include <algorithm>

std::optional<double> TapTempo::tap (double nowMs)
{
    // A long pause, or a clock that went back, starts a new count.
    if (! taps.empty() && (nowMs - taps.back() > maxPauseMs || nowMs < taps.back()))
        taps.clear();

    taps.push_back (nowMs);
    if (taps.size() > (size_t) intervalsAveraged + 1)
        taps.erase (taps.begin());

    if (taps.size() < 2)
        return std::nullopt;

    const auto averageMs = (taps.back() - taps.front()) / (double) (taps.size() - 1);
    return std::clamp (averageMs, shortestMs, longestMs);
}
