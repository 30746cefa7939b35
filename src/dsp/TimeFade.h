#pragma once

#include <algorithm>
#include <cstring>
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
    // even on low notes; short enough that a move is heard at once.
    static constexpr double seconds = 0.04;
    // Between fades the read holds still. Each fade turns a steady tone's
    // phase by up to half a cycle; fades one after another, as a tempo ramp
    // or a sweep of TIME asks for, would turn it on and on, a pitch change
    // of up to half a cycle per fade, and a 25 Hz flutter. After a rest
    // twice the fade's length they are heard as soft steps at one pitch.
    static constexpr double restSeconds = 0.08;

    // Allocates the shares for this rate and stops any fade.
    void prepare (double sampleRate);

    // From its start to the end of the rest after it.
    bool isRunning() const noexcept { return running; }
    // While both reads are heard.
    bool isCrossfading() const noexcept { return running && position < length; }
    bool hasEnded() const noexcept { return position >= length + restLength; }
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
    // Moves on by n samples of the rest.
    void rest (int n) noexcept { position = std::min (position + n, length + restLength); }

private:
    std::vector<float> shares; // of each sample of the fade, then ones
    int length = 1, restLength = 0, position = 0;
    float leftMs = 0.0f;
    bool running = false;
};

// Inline, so that it takes the instructions of the block that calls it.
inline void TimeFade::takeShares (float* row, int n) noexcept
{
    const int groups = (n + 3) / 4;
    std::memcpy (row, shares.data() + position, sizeof (float) * (size_t) (4 * groups));
    position = std::min (position + n, length + restLength);
}
