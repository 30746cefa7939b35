/*
 * Packs a filmstrip into one block and unpacks it again. Behind a 16-byte big-endian header lies a
 * single zlib stream: the first frame's rows without padding, then one patch for each later frame,
 * in order. Reading checks the header, then the sizes, then the stream and each patch, and gives
 * an empty strip at the first failure. The header check also serves callers that need to tell this
 * form from a PNG.
 */
#include "artwork/FilmstripFile.h"

#include <zlib.h>

#include <cstring>

namespace FilmstripFile
{
namespace
{
    constexpr char magic[4] = { 'S', 'v', 'F', 'r' };
    constexpr size_t headerSize = 16; // magic, frame size, frame count, size decompressed
    constexpr int pixelStride = 4;
    // At the largest side a frame is 4096 * 4096 * 4 = 67,108,864 bytes, and its coordinates fit
    // the patches' 16-bit fields.
    constexpr juce::uint32 largestFrame = 4096, mostFrames = 4096;
    // zlib expands no stream more than this many times.
    constexpr size_t largestExpansion = 1032;

    juce::uint32 bigEndianAt (const void* data, size_t offset)
    {
        return juce::ByteOrder::bigEndianInt (static_cast<const char*> (data) + offset);
    }

    void writeFrame (juce::OutputStream& out, const juce::Image& frame)
    {
        const juce::Image::BitmapData pixels (frame, juce::Image::BitmapData::readOnly);
        for (int y = 0; y < pixels.height; ++y)
            out.write (pixels.getLinePointer (y), (size_t) (pixels.width * pixelStride));
    }

    juce::Image readFrame (const char* bytes, int side)
    {
        juce::Image frame (juce::Image::ARGB, side, side, false);
        const juce::Image::BitmapData pixels (frame, juce::Image::BitmapData::writeOnly);
        // Row by row, since the image's line stride may be wider than side * 4. The image starts
        // uncleared because these rows fill it.
        for (int y = 0; y < side; ++y)
            std::memcpy (pixels.getLinePointer (y), bytes + (size_t) y * (size_t) side * pixelStride, (size_t) side * pixelStride);
        return frame;
    }
} // namespace

juce::MemoryBlock write (const Filmstrip& filmstrip)
{
    juce::MemoryOutputStream content;
    const auto first = filmstrip.frame (0);
    writeFrame (content, first);
    for (int index = 1; index < filmstrip.frameCount(); ++index)
        FramePatch::between (first, filmstrip.frame (index)).writeTo (content);

    // Starts as the worst case to allocate for; compress2 replaces it with the bytes really
    // written.
    auto compressedSize = compressBound ((uLong) content.getDataSize());
    juce::HeapBlock<Bytef> compressed (compressedSize);
    if (compress2 (compressed.get(), &compressedSize, static_cast<const Bytef*> (content.getData()), (uLong) content.getDataSize(), Z_BEST_COMPRESSION) != Z_OK)
        return {};

    juce::MemoryOutputStream out;
    out.write (magic, sizeof (magic));
    out.writeIntBigEndian (filmstrip.frameSize());
    out.writeIntBigEndian (filmstrip.frameCount());
    out.writeIntBigEndian ((int) content.getDataSize());
    out.write (compressed.get(), compressedSize);
    return out.getMemoryBlock();
}

std::pair<int, int> frameSizeAndCount (const void* data, size_t size)
{
    // The size is tested before the magic is compared, so a short block is not read past its end.
    if (data == nullptr || size < headerSize || std::memcmp (data, magic, sizeof (magic)) != 0)
        return {};

    // Compared while unsigned, so a huge value cannot turn negative and slip under the limits.
    const auto side = bigEndianAt (data, 4), count = bigEndianAt (data, 8);
    if (side == 0 || side > largestFrame || count == 0 || count > mostFrames)
        return {};
    return { (int) side, (int) count };
}

Filmstrip read (const void* data, size_t size, int framesKept)
{
    const auto [side, count] = frameSizeAndCount (data, size);
    if (side == 0)
        return {};

    // A damaged size is caught before memory is taken for it: 1,000 compressed bytes can hold at
    // most 1,032,000. The lower bound keeps the subtraction for the patches below from wrapping.
    const size_t contentSize = bigEndianAt (data, 12);
    const auto firstFrameBytes = (size_t) side * (size_t) side * pixelStride;
    if (contentSize < firstFrameBytes || contentSize > largestExpansion * (size - headerSize))
        return {};

    juce::HeapBlock<char> content (contentSize);
    if (content == nullptr)
        return {};

    auto decompressedSize = (uLongf) contentSize;
    const auto* compressed = static_cast<const Bytef*> (data) + headerSize;
    if (uncompress (reinterpret_cast<Bytef*> (content.get()), &decompressedSize, compressed, (uLong) (size - headerSize)) != Z_OK || decompressedSize != contentSize)
        return {};

    // Reads content in place without a copy, so content must outlive this stream.
    juce::MemoryInputStream patches (content.get() + firstFrameBytes, contentSize - firstFrameBytes, false);
    std::vector<FramePatch> laterFrames;
    for (int index = 1; index < count; ++index)
    {
        auto patch = FramePatch::readFrom (patches, side);
        if (! patch.has_value())
            return {};
        laterFrames.push_back (std::move (*patch));
    }

    // One band is enough: every patch in the file is over the strip's first frame.
    std::vector<Filmstrip::Band> bands;
    bands.emplace_back (readFrame (content.get(), side), std::move (laterFrames));
    return Filmstrip (side, std::move (bands), framesKept);
}
} // namespace FilmstripFile
