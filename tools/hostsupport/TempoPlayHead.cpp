#include "TempoPlayHead.h"

#include <cmath>

namespace HostSupport
{
TempoPlayHead::TempoPlayHead (double tempoBpm, double sampleRate, bool isPlaying)
    : bpm (tempoBpm),
      rate (sampleRate),
      playing (isPlaying)
{
}

juce::Optional<juce::AudioPlayHead::PositionInfo> TempoPlayHead::getPosition() const
{
    const auto seconds = (double) position / rate;
    const auto quarters = seconds * bpm / 60.0;
    const auto bars = std::floor (quarters / 4.0);

    PositionInfo info;
    info.setBpm (bpm);
    info.setTimeSignature (TimeSignature { 4, 4 });
    info.setTimeInSamples (position);
    info.setTimeInSeconds (seconds);
    info.setPpqPosition (quarters);
    info.setPpqPositionOfLastBarStart (bars * 4.0);
    info.setBarCount ((juce::int64) bars);
    info.setIsPlaying (playing);
    return info;
}
} // namespace HostSupport
