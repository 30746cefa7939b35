/*
 * Opens audio files for reading, picks the output encoding from the file name and writes rendered
 * audio so that the target changes only at the very end. The check functions write nothing and
 * throw a RenderError on the first problem. PendingOutputFile sends samples through a format
 * writer into a FailureNotingStream, which forwards them to a temporary file and records failures
 * in a flag the two share. Its write() may be called repeatedly, then commit() once; commit()
 * destroys the writer and the file stream, so no write() may follow it.
 */
#include "AudioFiles.h"

#include "RenderError.h"

#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Compares device and inode numbers, so two paths that reach one file through a symbolic or hard
// link count as the same. If either path cannot be looked up, as with an output that does not
// exist yet, the answer is false.
bool isSameFile (const juce::File& a, const juce::File& b)
{
    struct stat sa
    {
    }, sb {};
    if (stat (a.getFullPathName().toRawUTF8(), &sa) != 0 || stat (b.getFullPathName().toRawUTF8(), &sb) != 0)
        return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

std::unique_ptr<juce::AudioFormat> formatFor (OutputEncoding encoding)
{
    if (encoding == OutputEncoding::flac24)
        return std::make_unique<juce::FlacAudioFormat>();
    return std::make_unique<juce::WavAudioFormat>();
}

// The WAV writer stores 32-bit samples as float, so the depth alone tells the two WAV encodings
// apart.
int bitsFor (OutputEncoding encoding) { return encoding == OutputEncoding::wavFloat ? 32 : 24; }

juce::String folderText (const juce::File& file) { return file.getParentDirectory().getFullPathName(); }

RenderError writeFailure (const juce::File& target) { return RenderError ("writing to the output folder " + folderText (target) + " failed (disk full?)"); }

// The writer insists on owning its stream and writes the file's last bytes
// while it is destroyed, where a failure would go unseen. It gets this
// stand-in instead, which notes every failed write, while the file itself
// stays with PendingOutputFile.
class FailureNotingStream : public juce::OutputStream
{
public:
    FailureNotingStream (juce::OutputStream& fileToWrite, bool& failureFlag)
        : file (fileToWrite), failed (failureFlag)
    {
    }

    void flush() override { file.flush(); }
    juce::int64 getPosition() override { return file.getPosition(); }
    bool setPosition (juce::int64 position) override { return noted (file.setPosition (position)); }
    bool write (const void* data, size_t numBytes) override { return noted (file.write (data, numBytes)); }

private:
    bool noted (bool ok)
    {
        // The flag is sticky: a later success does not clear an earlier failure, so commit() can
        // check it once, after the writer is gone.
        failed = failed || ! ok;
        return ok;
    }

    juce::OutputStream& file;
    bool& failed;
};
} // namespace

AudioFileReaders::AudioFileReaders()
{
    formats.registerBasicFormats();
}

std::unique_ptr<juce::AudioFormatReader> AudioFileReaders::open (const juce::File& file, const juce::String& role)
{
    const auto path = file.getFullPathName();
    // These checks come first because createReaderFor() gives the same null pointer for a missing,
    // a forbidden and an unknown file, which would leave the user without the cause.
    if (! file.exists())
        throw RenderError (role + " file " + path + " does not exist");
    if (file.isDirectory())
        throw RenderError (role + " " + path + " is a folder, not an audio file");
    if (access (path.toRawUTF8(), R_OK) != 0)
        throw RenderError (role + " file " + path + " cannot be read (permission denied)");

    std::unique_ptr<juce::AudioFormatReader> reader (formats.createReaderFor (file));
    if (reader == nullptr)
        throw RenderError (role + " file " + path + " is not a WAV, AIFF, FLAC or Ogg Vorbis file");

    if (reader->numChannels < 1 || reader->numChannels > 2)
        throw RenderError (role + " file " + path + " has " + juce::String (reader->numChannels) + " channels; only mono and stereo are supported");
    if (reader->sampleRate <= 0.0)
        throw RenderError (role + " file " + path + " has no valid sample rate");
    return reader;
}

OutputEncoding outputEncodingFor (const juce::File& output, bool floatRequested)
{
    const auto extension = output.getFileExtension().toLowerCase();
    if (extension == ".wav")
        return floatRequested ? OutputEncoding::wavFloat : OutputEncoding::wav24;
    if (extension == ".flac")
    {
        if (floatRequested)
            throw RenderError ("FLAC holds no float samples: drop --float or write a .wav file");
        return OutputEncoding::flac24;
    }
    throw RenderError ("output " + output.getFullPathName() + ": the renderer writes .wav or .flac files");
}

void checkOutputFolder (const juce::File& output)
{
    if (output.isDirectory())
        throw RenderError ("output " + output.getFullPathName() + " is a folder");
    if (! output.getParentDirectory().isDirectory())
        throw RenderError ("output folder " + folderText (output) + " does not exist");
}

void checkOutputReplacesNoInput (const juce::File& output, const juce::File& input, const juce::File& sidechain)
{
    // Equal paths match even when the file does not exist and isSameFile() has nothing to look up.
    if (output == input || isSameFile (output, input))
        throw RenderError ("output " + output.getFullPathName() + " is the input file; choose another output");
    // A default-constructed File means that no sidechain was given.
    if (sidechain != juce::File() && (output == sidechain || isSameFile (output, sidechain)))
        throw RenderError ("output " + output.getFullPathName() + " is the sidechain file; choose another output");
}

PendingOutputFile::PendingOutputFile (const juce::File& targetFile, OutputEncoding encoding, double sampleRate, int numChannels)
    : target (targetFile),
      temporary (targetFile, juce::TemporaryFile::useHiddenFile)
{
    // Unbuffered, so that every write's failure shows where it happens.
    file = std::make_unique<juce::FileOutputStream> (temporary.getFile(), 0);
    if (file->failedToOpen())
        throw RenderError ("cannot write to the output folder " + folderText (target));

    auto stream = std::make_unique<FailureNotingStream> (*file, writeFailed);
    // The writer takes ownership of the stream only if it is created. Until release() the
    // unique_ptr still holds the stream, so the throw below frees it; without release() after
    // success it would be deleted twice.
    writer.reset (formatFor (encoding)->createWriterFor (stream.get(), sampleRate, (unsigned int) numChannels, bitsFor (encoding), {}, 0));
    if (writer == nullptr)
        throw RenderError ("cannot write " + juce::String (sampleRate, 0) + " Hz audio to " + target.getFileName());
    stream.release(); // the writer owns it now
}

void PendingOutputFile::write (const juce::AudioBuffer<float>& buffer, int numSamples)
{
    if (! writer->writeFromAudioSampleBuffer (buffer, 0, numSamples))
        throw writeFailure (target);
}

void PendingOutputFile::commit()
{
    // Destroying the writer writes the rest of the data and completes the header.
    writer.reset();
    file->flush();
    // Read before file.reset(), since the status goes with the stream. The flag covers failed
    // writes and seeks, the status also an error from the flush.
    const auto complete = ! writeFailed && file->getStatus().wasOk();
    file.reset();
    // Throwing here leaves an existing target as it was, and the TemporaryFile deletes its own
    // file when it is destroyed.
    if (! complete)
        throw writeFailure (target);

    if (! temporary.overwriteTargetFileWithTemporary())
        throw RenderError ("cannot move the rendered file into place as " + target.getFullPathName());
}
