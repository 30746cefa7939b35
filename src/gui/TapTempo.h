#pragma once

#include <optional>
#include <vector>

// Turns taps into a delay time: the average interval of the recent taps of
// one count. A pause of more than 2 s starts a new count.
class TapTempo
{
public:
    static constexpr double maxPauseMs = 2000.0;
    static constexpr int intervalsAveraged = 4;
    static constexpr double shortestMs = 1.0;
    static constexpr double longestMs = 2000.0;

    // A tap at this time (ms on any steady clock). From the second tap of a
    // count on, the time the taps give, held within 1 to 2000 ms.
    std::optional<double> tap (double nowMs);

private:
    std::vector<double> taps;
};
