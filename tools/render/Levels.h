/*
 * Gathers levels in double precision over successive buffers, so the figures for a long render
 * need no stored audio.
 */
#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <cmath>

// Peak and RMS over every sample of every channel seen so far.
class LevelMeter
{
public:
    void add (const juce::AudioBuffer<float>& buffer, int numChannels, int numSamples)
    {
        for (int channel = 0; channel < numChannels; ++channel)
        {
            const auto* samples = buffer.getReadPointer (channel);
            for (int i = 0; i < numSamples; ++i)
            {
                const auto s = (double) samples[i];
                peakLevel = juce::jmax (peakLevel, std::abs (s));
                sumOfSquares += s * s;
            }
        }
        // Each channel's samples count separately: a stereo block of 512 adds 1024. One channel
        // held at 1.0 beside a silent one thus has an RMS of about 0.707.
        count += (juce::int64) numChannels * numSamples;
    }

    double peak() const noexcept { return peakLevel; }
    double rms() const noexcept { return count > 0 ? std::sqrt (sumOfSquares / (double) count) : 0.0; }

private:
    double peakLevel = 0.0;
    double sumOfSquares = 0.0;
    juce::int64 count = 0;
};
