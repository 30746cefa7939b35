#pragma once

#include "artwork/FramePatch.h"
#include "artwork/RecentPictures.h"

#include <vector>

// What an image's pixels take in memory.
size_t pixelBytes (const juce::Image& image);

// A knob's or a meter's frames, square, in the order of their values. They
// are held as the strip's first frame whole and the others as patches, and a
// frame is put together when it is drawn. The frames come in bands, which
// decode side by side: each band's later frames are patches over its first,
// and that is a patch over the strip's first.
// The latest frames put together are kept, as many as the editor shows at a
// time, so painting again costs nothing more.
class Filmstrip
{
public:
    // Frames in a row, given in order.
    class Band
    {
    public:
        Band() = default;
        Band (juce::Image first, std::vector<FramePatch> patchesOverFirst);

        void add (const juce::Image& frame);
        int frameCount() const { return count; }

    private:
        friend class Filmstrip;
        void keepFirstFrameOver (const juce::Image& stripStart);

        juce::Image firstFrame; // until the strip is put together, then the first band's only
        FramePatch firstFrameOverStripStart;
        std::vector<FramePatch> laterFrames;
        int count = 0;
    };

    Filmstrip() = default;
    Filmstrip (int frameSize, std::vector<Band> bands, int framesKept);

    // From a strip of square frames stacked top to bottom; a strip shorter
    // than it is wide is one frame.
    explicit Filmstrip (const juce::Image& strip, int framesKept = 1);

    bool isValid() const { return frameTotal > 0; }
    int frameSize() const { return size; }
    int frameCount() const { return frameTotal; }

    // The index held within the strip: a negative one gives the first frame.
    int heldIndex (int index) const { return juce::jlimit (0, juce::jmax (0, frameTotal - 1), index); }

    // The frame at the held index. Message thread.
    juce::Image frame (int index) const;

    // What the frames take in memory, those kept whole included.
    size_t bytes() const;

private:
    juce::Image putTogether (int index) const;

    int size = 0, frameTotal = 0;
    std::vector<Band> bands;
    mutable RecentPictures<int, juce::Image> keptFrames;
};
