/*
 * Draws a status line on stderr and wipes it again. update() limits how often draw() runs, and
 * draw() marks the line as shown. finish() erases only a line so marked, so calling it by hand and
 * again from the destructor does no harm.
 */
#include "Progress.h"

#include <iostream>

namespace
{
constexpr double showAfterMs = 1000.0;
constexpr double redrawEveryMs = 100.0;
constexpr int barWidth = 30;
} // namespace

ProgressBar::ProgressBar (bool isEnabled, double rate)
    : enabled (isEnabled),
      sampleRate (rate),
      startMs (juce::Time::getMillisecondCounterHiRes())
{
}

ProgressBar::~ProgressBar() { finish(); }

double ProgressBar::elapsedSeconds() const { return (juce::Time::getMillisecondCounterHiRes() - startMs) / 1000.0; }

void ProgressBar::update (juce::int64 framesDone, juce::int64 framesExpected)
{
    if (! enabled)
        return;

    const auto now = juce::Time::getMillisecondCounterHiRes();
    if (now - startMs < showAfterMs || now - lastDrawMs < redrawEveryMs)
        return;

    lastDrawMs = now;
    draw (framesDone, framesExpected);
}

void ProgressBar::draw (juce::int64 framesDone, juce::int64 framesExpected)
{
    // Clamped, because a render may outrun the expected length. For 12000 of 48000 frames the
    // fraction is 0.25, which gives 7 of 30 marks and 25%.
    const auto fraction = framesExpected > 0 ? juce::jlimit (0.0, 1.0, (double) framesDone / (double) framesExpected) : 1.0;
    const auto filled = (int) (fraction * barWidth);
    const auto elapsed = elapsedSeconds();
    // Seconds of audio per second of waiting: 480000 frames at 48000 Hz, done in 2 s, show as
    // 5.0x.
    const auto realtime = elapsed > 0.0 ? (double) framesDone / sampleRate / elapsed : 0.0;

    std::cerr << "\r[" << juce::String::repeatedString ("#", filled) << juce::String::repeatedString (".", barWidth - filled) << "] "
              << juce::String ((int) (fraction * 100.0)).paddedLeft (' ', 3) << "%  "
              << juce::String (elapsed, 1) << " s  "
              << juce::String (realtime, 1) << "x realtime" << std::flush;
    shown = true;
}

void ProgressBar::finish()
{
    if (shown)
        std::cerr << "\r\033[K" << std::flush;
    shown = false;
}
