/*
 * Holds a strip as one whole image plus patches and puts single frames together on request. Bands
 * take frames in through add, which keeps each later one as a patch over its band's first. The
 * Filmstrip constructor then turns the first frame of each further band into a patch over the
 * strip's first, so a frame needs at most two patches on a copy.
 */
#include "artwork/Filmstrip.h"

size_t pixelBytes (const juce::Image& image)
{
    if (! image.isValid())
        return 0;

    const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readOnly);
    return (size_t) pixels.lineStride * (size_t) pixels.height;
}

Filmstrip::Band::Band (juce::Image first, std::vector<FramePatch> patchesOverFirst)
    : firstFrame (std::move (first)), laterFrames (std::move (patchesOverFirst)), count (1 + (int) laterFrames.size())
{
}

void Filmstrip::Band::add (const juce::Image& frame)
{
    // The copy owns its pixels: a frame clipped from a strip shares the strip's and would keep all
    // of it in memory.
    if (count++ > 0)
        laterFrames.push_back (FramePatch::between (firstFrame, frame));
    else
        firstFrame = frame.createCopy();
}

void Filmstrip::Band::keepFirstFrameOver (const juce::Image& stripStart)
{
    // Comes after the last add, which compares with firstFrame, and takes the patch before that
    // image is dropped.
    firstFrameOverStripStart = FramePatch::between (stripStart, firstFrame);
    firstFrame = {};
}

Filmstrip::Filmstrip (int frameSize, std::vector<Band> frameBands, int framesKept)
    : size (frameSize), bands (std::move (frameBands)), keptFrames ((size_t) framesKept)
{
    for (size_t i = 1; i < bands.size(); ++i)
        bands[i].keepFirstFrameOver (bands.front().firstFrame);
    for (const auto& band : bands)
        frameTotal += band.frameCount();
}

Filmstrip::Filmstrip (const juce::Image& strip, int framesKept)
    : size (strip.getWidth()), keptFrames ((size_t) framesKept)
{
    if (! strip.isValid())
        return;

    // A strip 64 wide and 650 high gives 10 frames; the last 10 rows are left out.
    const auto count = juce::jmax (1, strip.getHeight() / size);
    Band band;
    for (int index = 0; index < count; ++index)
        band.add (strip.getClippedImage ({ 0, index * size, size, size }));
    bands.push_back (std::move (band));
    frameTotal = count;
}

juce::Image Filmstrip::frame (int index) const
{
    if (! isValid())
        return {};

    index = heldIndex (index);
    return keptFrames.get (index, [this, index]
                           { return putTogether (index); });
}

juce::Image Filmstrip::putTogether (int index) const
{
    for (const auto& band : bands)
    {
        if (index >= band.frameCount())
        {
            index -= band.frameCount();
            continue;
        }

        // With bands of 43, 43 and 42 frames, index 50 becomes 7 in the second band and takes
        // laterFrames[6]. That patch was made over the band's own first frame, so it must go on
        // second.
        auto frame = bands.front().firstFrame.createCopy();
        band.firstFrameOverStripStart.applyTo (frame);
        if (index > 0)
            band.laterFrames[(size_t) index - 1].applyTo (frame);
        return frame;
    }
    return {};
}

size_t Filmstrip::bytes() const
{
    size_t total = 0;
    for (const auto& band : bands)
    {
        // Bands after the first hold a null firstFrame, which counts as 0.
        total += pixelBytes (band.firstFrame) + band.firstFrameOverStripStart.bytes();
        for (const auto& patch : band.laterFrames)
            total += patch.bytes();
    }
    keptFrames.forEach ([&total] (const juce::Image& frame)
                        { total += pixelBytes (frame); });
    return total;
}
