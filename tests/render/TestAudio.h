#pragma once

#include <juce_audio_formats/juce_audio_formats.h>

// Audio files for the renderer's tests, written and read by JUCE's own codecs
// (the format follows the extension: .wav, .aiff, .flac, .ogg).
namespace TestAudio
{
constexpr double sampleRate = 48000.0;

void write (const juce::File& file, const juce::AudioBuffer<float>& audio, int bitsPerSample = 32, double rate = sampleRate);
juce::AudioBuffer<float> read (const juce::File& file);

// Seeded white noise at the given peak level.
juce::AudioBuffer<float> noise (int channels, int frames, float level, int seed = 1);

// A single sample of the given level at frame 0 in every channel.
juce::AudioBuffer<float> impulse (int channels, int frames, float level);

// A sine from startFrame to the end, silence before.
juce::AudioBuffer<float> toneFrom (int channels, int frames, int startFrame, double frequency, float level);

// Noise streamed to a 16-bit WAV file in one-second pieces: long files
// without long buffers.
void writeLongNoise (const juce::File& file, int channels, double seconds);

// RMS over a stretch of every channel.
double rms (const juce::AudioBuffer<float>& audio, double fromSeconds, double toSeconds);
} // namespace TestAudio
