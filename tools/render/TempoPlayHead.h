#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <cmath>

// A transport that plays from the start of the file at a fixed tempo in 4/4,
// as a DAW reports it to the plug-in at the top of every block.
class TempoPlayHead : public juce::AudioPlayHead
{
public:
    TempoPlayHead (double tempoBpm, double rate) : bpm (tempoBpm), sampleRate (rate) {}

    void setSamplePosition (juce::int64 samples) { position = samples; }

    juce::Optional<PositionInfo> getPosition() const override
    {
        const auto seconds = (double) position / sampleRate;
        const auto quarters = seconds * bpm / 60.0;

        PositionInfo info;
        info.setBpm (bpm);
        info.setTimeSignature (TimeSignature { 4, 4 });
        info.setTimeInSamples (position);
        info.setTimeInSeconds (seconds);
        info.setPpqPosition (quarters);
        info.setPpqPositionOfLastBarStart (std::floor (quarters / 4.0) * 4.0);
        info.setBarCount ((juce::int64) std::floor (quarters / 4.0));
        info.setIsPlaying (true);
        return info;
    }

private:
    const double bpm;
    const double sampleRate;
    juce::int64 position = 0;
};
