/*
 * Formats a finished render's levels, duration and speed as one line of text.
 */
#include "Summary.h"

#include "Numbers.h"

namespace
{
juce::String levels (const LevelMeter& meter)
{
    return "peak " + decibelText (meter.peak()) + " dBFS, RMS " + decibelText (meter.rms()) + " dBFS";
}
} // namespace

juce::String summaryLine (const RenderResult& result, const juce::File& output)
{
    // The sample rate must be set by now; its default of 0.0 cannot divide.
    const auto seconds = (double) result.outputFrames / result.sampleRate;
    // An elapsed time of zero gives 0.0x; 10 s rendered in 2 s gives 5.0x.
    const auto realtime = result.elapsedSeconds > 0.0 ? seconds / result.elapsedSeconds : 0.0;

    return "in " + levels (result.input) + " | out " + levels (result.output)
           + " | " + juce::String (seconds, 2) + " s in " + juce::String (result.elapsedSeconds, 2) + " s ("
           + juce::String (realtime, 1) + "x realtime) -> " + output.getFullPathName();
}
