#pragma once

#include "TestOutput.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <algorithm>
#include <cmath>
#include <string>

// What a click is listened for in, at 48 kHz, and how it is measured: the
// peak second difference of the wet signal, which a click or a swoop's rise
// in pitch lifts, against the steady repeats of a render without the change.
namespace ClickMeasure
{
constexpr double rate = 48000.0;
constexpr double pi = 3.14159265358979323846;

// A phrase of plucked notes, one every 250 ms, the fundamental the loudest
// partial of each.
inline float pluckedPhrase (int i)
{
    constexpr double notes[] = { 220.0, 330.0, 440.0, 587.0 };
    const double t = i / rate;
    const int note = (int) (t / 0.25);
    const double since = t - 0.25 * note;
    const double f = notes[note % 4];
    const double tone = std::sin (2.0 * pi * f * since) + 0.4 * std::sin (2.0 * pi * 3.0 * f * since) + 0.2 * std::sin (2.0 * pi * 5.0 * f * since);
    return (float) (0.3 * std::exp (-since * 9.0) * tone);
}

inline float steadyTone (int i) { return (float) (0.5 * std::sin (2.0 * pi * 440.0 * i / rate)); }

inline float peakSecondDifference (const juce::AudioBuffer<float>& io, int begin, int end)
{
    float peak = 0.0f;
    for (int c = 0; c < io.getNumChannels(); ++c)
        for (int i = begin; i < end; ++i)
            peak = std::max (peak, std::abs (io.getSample (c, i) - 2.0f * io.getSample (c, i - 1) + io.getSample (c, i - 2)));
    return peak;
}

// A case's figures, a file of its own in a folder of the test output: the
// cases may run in processes of their own at once.
inline void note (const char* folderName, const std::string& caseName, const std::string& line)
{
    if (const auto folder = testOutputFolder())
    {
        const auto figures = folder->getChildFile (folderName);
        figures.createDirectory();
        figures.getChildFile (caseName + ".txt").replaceWithText (line + "\n");
    }
}
} // namespace ClickMeasure
