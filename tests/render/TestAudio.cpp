/*
 * Builds test signals in memory, writes them to audio files, reads files back and measures their
 * level. The file's extension selects the format for writing. Times in seconds become frames
 * through the shared sampleRate, whatever rate a file was written at, so rms fits only audio at
 * that rate.
 */
#include "TestAudio.h"

#include <cmath>

namespace TestAudio
{
namespace
{
    std::unique_ptr<juce::AudioFormat> formatFor (const juce::File& file)
    {
        const auto extension = file.getFileExtension().toLowerCase();
        if (extension == ".flac")
            return std::make_unique<juce::FlacAudioFormat>();
        if (extension == ".ogg")
            return std::make_unique<juce::OggVorbisAudioFormat>();
        if (extension == ".aiff")
            return std::make_unique<juce::AiffAudioFormat>();
        // Any other extension, or none, gives WAV.
        return std::make_unique<juce::WavAudioFormat>();
    }

    std::unique_ptr<juce::AudioFormatWriter> writerFor (const juce::File& file, int channels, int bitsPerSample, double rate)
    {
        // A JUCE file stream opens an existing file at its end, so without this the new audio
        // would land behind the old.
        file.deleteFile();
        auto stream = file.createOutputStream();
        auto format = formatFor (file);
        // Ogg Vorbis takes a quality index where the others take bits.
        const auto quality = file.hasFileExtension ("ogg") ? 8 : 0;
        std::unique_ptr<juce::AudioFormatWriter> writer (format->createWriterFor (stream.get(), rate, (unsigned int) channels, bitsPerSample, {}, quality));
        // A writer that was created owns the stream and deletes it. If creation failed the stream
        // is still ours, and the unique_ptr frees it.
        if (writer != nullptr)
            stream.release();
        return writer;
    }
} // namespace

void write (const juce::File& file, const juce::AudioBuffer<float>& audio, int bitsPerSample, double rate)
{
    // The file is complete once the writer is destroyed at the end of this function, so it can be
    // read as soon as write returns.
    auto writer = writerFor (file, audio.getNumChannels(), bitsPerSample, rate);
    jassert (writer != nullptr);
    writer->writeFromAudioSampleBuffer (audio, 0, audio.getNumSamples());
}

juce::AudioBuffer<float> read (const juce::File& file)
{
    juce::AudioFormatManager formats;
    formats.registerBasicFormats();
    std::unique_ptr<juce::AudioFormatReader> reader (formats.createReaderFor (file));
    // A file that cannot be read gives a buffer with no channels and no samples, which callers can
    // tell by its size.
    if (reader == nullptr)
        return {};

    juce::AudioBuffer<float> audio ((int) reader->numChannels, (int) reader->lengthInSamples);
    reader->read (&audio, 0, audio.getNumSamples(), 0, true, true);
    return audio;
}

juce::AudioBuffer<float> noise (int channels, int frames, float level, int seed)
{
    // A fixed seed gives the same noise each time, from -level up to but not including level. One
    // sequence fills the channels in turn, so they differ from each other.
    juce::Random random (seed);
    juce::AudioBuffer<float> audio (channels, frames);
    for (int c = 0; c < channels; ++c)
        for (int i = 0; i < frames; ++i)
            audio.setSample (c, i, level * (random.nextFloat() * 2.0f - 1.0f));
    return audio;
}

juce::AudioBuffer<float> impulse (int channels, int frames, float level)
{
    juce::AudioBuffer<float> audio (channels, frames);
    audio.clear();
    for (int c = 0; c < channels; ++c)
        audio.setSample (c, 0, level);
    return audio;
}

juce::AudioBuffer<float> toneFrom (int channels, int frames, int startFrame, double frequency, float level)
{
    juce::AudioBuffer<float> audio (channels, frames);
    audio.clear();
    // The phase counts from startFrame, so the tone begins at zero without a click after the
    // silence. startFrame must not be negative.
    for (int i = startFrame; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            audio.setSample (c, i, level * (float) std::sin (juce::MathConstants<double>::twoPi * frequency * (i - startFrame) / sampleRate));
    return audio;
}

void writeLongNoise (const juce::File& file, int channels, double seconds)
{
    auto writer = writerFor (file, channels, 16, sampleRate);
    // One second of noise is built once and written repeatedly, so memory use does not grow with
    // the length. Fractions are dropped: 2.5 writes two seconds, and less than 1 writes no audio.
    const auto second = noise (channels, (int) sampleRate, 0.5f);
    for (int written = 0; written < (int) seconds; ++written)
        writer->writeFromAudioSampleBuffer (second, 0, second.getNumSamples());
}

double rms (const juce::AudioBuffer<float>& audio, double fromSeconds, double toSeconds)
{
    const auto from = juce::jlimit (0, audio.getNumSamples(), (int) (fromSeconds * sampleRate));
    // The lower limit is from, so a reversed span or one past the end becomes empty and gives 0.0
    // below.
    const auto to = juce::jlimit (from, audio.getNumSamples(), (int) (toSeconds * sampleRate));
    auto sum = 0.0;
    for (int c = 0; c < audio.getNumChannels(); ++c)
        for (int i = from; i < to; ++i)
            sum += (double) audio.getSample (c, i) * audio.getSample (c, i);
    // The mean runs over all channels together: a tone in one of two channels, with silence in the
    // other, measures 0.707 of its own level.
    const auto count = (double) audio.getNumChannels() * (to - from);
    return count > 0 ? std::sqrt (sum / count) : 0.0;
}
} // namespace TestAudio
