#pragma once

#include <juce_core/juce_core.h>

// A one-line progress bar on stderr: percent, elapsed time and realtime
// factor. It appears only once a render has run for a second, and never when
// it is disabled (stderr is not a terminal, or --quiet).
class ProgressBar
{
public:
    ProgressBar (bool enabled, double sampleRate);
    ~ProgressBar();

    void update (juce::int64 framesDone, juce::int64 framesExpected);

    // Removes the bar, so that what follows starts on a clean line.
    void finish();

    double elapsedSeconds() const;

private:
    void draw (juce::int64 framesDone, juce::int64 framesExpected);

    const bool enabled;
    const double sampleRate;
    const double startMs;
    double lastDrawMs = 0.0;
    bool shown = false;
};
