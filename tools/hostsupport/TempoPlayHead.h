#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace HostSupport
{
// A transport at a fixed tempo in 4/4 that starts at sample 0, as a DAW
// reports it to the plug-in at the top of every block.
class TempoPlayHead : public juce::AudioPlayHead
{
public:
    TempoPlayHead (double tempoBpm, double sampleRate, bool isPlaying = true);

    juce::Optional<PositionInfo> getPosition() const override;

    void setSamplePosition (juce::int64 samples) { position = samples; }
    // Moves the transport on; call after each block.
    void advance (int numSamples) { position += numSamples; }

private:
    const double bpm;
    const double rate;
    const bool playing;
    juce::int64 position = 0;
};
} // namespace HostSupport
