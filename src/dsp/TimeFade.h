#pragma once

#include <vector>

// The crossfade of a time change in Fade: the lines read at the time the
// fade leaves and at the one it reaches, and the new read's share rises
// from 0 to 1 along a raised cosine. The two reads of a steady tone are one
// tone, correlated, so the shares sum to one: an equal-power law would swell
// it by 3 dB half way. The cosine starts and ends flat, so the fade adds no
// kink to the repeats' slope.
class TimeFade
{
public:
    // Long enough that the change of read is a soft turn over, not a click
    // even on low notes; short enough that a move is heard at once and
    // continuous moves are followed closely.
    static constexpr double seconds = 0.04;

    // Allocates the shares for this rate and stops any fade.
    void prepare (double sampleRate);

    bool isRunning() const noexcept { return running; }
    bool hasEnded() const noexcept { return position >= length; }
    float fromMs() const noexcept { return leftMs; }

    void start (float fromMs) noexcept
    {
        running = true;
        position = 0;
        leftMs = fromMs;
    }
    void stop() noexcept { running = false; }

    // The new read's share for the next n samples (up to 16) into row, in
    // whole groups of four; past the fade's end the share is 1.
    void takeShares (float* row, int n) noexcept;

private:
    std::vector<float> shares; // of each sample of the fade, then ones
    int length = 1, position = 0;
    float leftMs = 0.0f;
    bool running = false;
};
