/*
 * Finds where a frame differs from a base image, and restores the frame by copying those pixels
 * over a copy of the base. Each run covers part of one row, and the pixels of all runs lie end to
 * end in one byte buffer, where firstPixel is a byte offset. Base, frame and the copy patched
 * later must agree in size and pixel format, as the strides are taken from one image alone.
 */
#include "artwork/FramePatch.h"

#include <cstring>

namespace
{
// Unchanged pixels inside a run cost less than starting another run.
constexpr int unchangedPixelsWithinARun = 4;

bool samePixel (const juce::uint8* a, const juce::uint8* b, int pixelStride)
{
    // ARGB, the filmstrips' format, as one word.
    if (pixelStride == 4)
    {
        // Copied out because a byte pointer need not be aligned for a 32-bit read.
        juce::uint32 first, second;
        std::memcpy (&first, a, 4);
        std::memcpy (&second, b, 4);
        return first == second;
    }
    return std::memcmp (a, b, (size_t) pixelStride) == 0;
}
} // namespace

FramePatch FramePatch::between (const juce::Image& base, const juce::Image& frame)
{
    FramePatch patch;
    const juce::Image::BitmapData from (base, juce::Image::BitmapData::readOnly);
    const juce::Image::BitmapData to (frame, juce::Image::BitmapData::readOnly);
    const auto stride = to.pixelStride;

    for (int y = 0; y < to.height; ++y)
    {
        const auto* before = from.getLinePointer (y);
        const auto* after = to.getLinePointer (y);
        // Most rows of a frame are those of the base.
        if (std::memcmp (before, after, (size_t) (to.width * stride)) == 0)
            continue;

        for (int x = 0; x < to.width;)
        {
            if (samePixel (before + x * stride, after + x * stride, stride))
            {
                ++x;
                continue;
            }

            // end is one past the last changed pixel. If pixels 10 and 14 change, the gap of three
            // is bridged into one run of length 5; if 10 and 15 change, the search stops at 15 and
            // two runs result.
            auto end = x + 1;
            for (auto next = end; next < to.width && next - end < unchangedPixelsWithinARun; ++next)
                if (! samePixel (before + next * stride, after + next * stride, stride))
                    end = next + 1;

            patch.runs.push_back ({ y, x, end - x, patch.pixels.size() });
            patch.pixels.insert (patch.pixels.end(), after + x * stride, after + end * stride);
            x = end;
        }
    }
    return patch;
}

void FramePatch::applyTo (juce::Image& copyOfBase) const
{
    const juce::Image::BitmapData destination (copyOfBase, juce::Image::BitmapData::readWrite);
    for (const auto& run : runs)
        std::memcpy (destination.getPixelPointer (run.x, run.y), pixels.data() + run.firstPixel, (size_t) (run.length * destination.pixelStride));
}

size_t FramePatch::bytes() const
{
    return runs.size() * sizeof (Run) + pixels.size();
}

void FramePatch::writeTo (juce::OutputStream& out) const
{
    out.writeInt ((int) runs.size());
    // firstPixel is not written: readFrom regains it by adding up the run lengths.
    for (const auto& run : runs)
    {
        out.writeShort ((short) run.y);
        out.writeShort ((short) run.x);
        out.writeShort ((short) run.length);
    }
    out.write (pixels.data(), pixels.size());
}

std::optional<FramePatch> FramePatch::readFrom (juce::InputStream& in, int frameSize)
{
    constexpr int pixelStride = 4;
    const auto runCount = in.readInt();
    // Each run takes 6 bytes, so a count the stream cannot hold fails before the loop. The product
    // is 64-bit to keep it from overflowing.
    if (runCount < 0 || (juce::int64) runCount * 6 > in.getNumBytesRemaining())
        return std::nullopt;

    FramePatch patch;
    size_t pixelBytes = 0;
    for (int i = 0; i < runCount; ++i)
    {
        // Separate declarators are evaluated in order, which keeps y, x and length matched to
        // writeTo. The bounds matter because applyTo copies without checking: at frame size 100, x
        // 90 may have length 10 but not 11.
        const int y = (juce::uint16) in.readShort(), x = (juce::uint16) in.readShort(), length = (juce::uint16) in.readShort();
        if (y >= frameSize || length == 0 || x + length > frameSize)
            return std::nullopt;
        patch.runs.push_back ({ y, x, length, pixelBytes });
        pixelBytes += (size_t) (length * pixelStride);
    }

    // Tested before the buffer grows, so damaged lengths cannot claim more memory than the stream
    // has bytes left.
    if ((juce::int64) pixelBytes > in.getNumBytesRemaining())
        return std::nullopt;

    patch.pixels.resize (pixelBytes);
    if (in.read (patch.pixels.data(), (int) pixelBytes) != (int) pixelBytes)
        return std::nullopt;
    return patch;
}
