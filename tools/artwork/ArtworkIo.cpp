#include "ArtworkIo.h"

namespace Art
{
juce::Image makeFilmstrip (int frameSize, int frameCount, const FramePainter& paintFrame)
{
    juce::Image strip (juce::Image::ARGB, frameSize, frameSize * frameCount, true);
    juce::Graphics g (strip);

    for (int frame = 0; frame < frameCount; ++frame)
    {
        juce::Graphics::ScopedSaveState state (g);
        g.reduceClipRegion (0, frame * frameSize, frameSize, frameSize);
        g.setOrigin (0, frame * frameSize);
        paintFrame (g, frame);
    }

    return strip;
}

juce::Image extractFrame (const juce::Image& strip, int frameIndex)
{
    const int size = strip.getWidth();
    return strip.getClippedImage ({ 0, frameIndex * size, size, size }).createCopy();
}

bool writePng (const juce::Image& image, const juce::File& file)
{
    // Written beside the target and moved over it only once all of it is on
    // disk, so a failed write leaves the committed artwork as it was. The PNG
    // writer ignores failed writes: the file's size tells instead.
    juce::TemporaryFile temporary (file);
    juce::int64 bytesWritten = 0;
    {
        juce::FileOutputStream out (temporary.getFile());
        if (! out.openedOk() || ! juce::PNGImageFormat().writeImageToStream (image, out))
            return false;

        out.flush();
        if (out.getStatus().failed())
            return false;
        bytesWritten = out.getPosition();
    }

    return temporary.getFile().getSize() == bytesWritten && temporary.overwriteTargetFileWithTemporary();
}

juce::Image readPng (const juce::File& file)
{
    juce::FileInputStream in (file);
    return in.openedOk() ? juce::PNGImageFormat().decodeImage (in) : juce::Image();
}
} // namespace Art
