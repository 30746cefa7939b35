#pragma once

#include <juce_audio_formats/juce_audio_formats.h>

#include <memory>

// Every format the renderer reads: WAV, AIFF, FLAC and Ogg Vorbis.
class AudioFileReaders
{
public:
    AudioFileReaders();

    // role names the file in messages ("input", "sidechain"). Throws a
    // RenderError for a missing, unreadable or unknown file, or one that is
    // neither mono nor stereo.
    std::unique_ptr<juce::AudioFormatReader> open (const juce::File& file, const juce::String& role);

private:
    juce::AudioFormatManager formats;
};

enum class OutputEncoding
{
    wav24,
    wavFloat,
    flac24
};

// The encoding OUT's extension asks for. Throws a RenderError for other
// extensions and for --float with FLAC.
OutputEncoding outputEncodingFor (const juce::File& output, bool floatRequested);

// Throws a RenderError when OUT names a folder or lies in a missing one.
void checkOutputFolder (const juce::File& output);

// Throws a RenderError when writing OUT would replace one of the inputs.
void checkOutputReplacesNoInput (const juce::File& output, const juce::File& input, const juce::File& sidechain);

// Audio written to a temporary file beside the target, which takes its place
// only on commit(): a failed or interrupted render never leaves a partial
// file and never touches an existing one.
class PendingOutputFile
{
public:
    // Throws a RenderError when the folder cannot be written to.
    PendingOutputFile (const juce::File& target, OutputEncoding encoding, double sampleRate, int numChannels);

    // Throws a RenderError when the data cannot be written.
    void write (const juce::AudioBuffer<float>& buffer, int numSamples);

    // Closes the file and moves it into place. Throws a RenderError on failure.
    void commit();

private:
    juce::File target;
    juce::TemporaryFile temporary;
    std::unique_ptr<juce::FileOutputStream> file;
    bool writeFailed = false;
    // Declared after the file: destroyed first, it writes through it while closing.
    std::unique_ptr<juce::AudioFormatWriter> writer;
};
