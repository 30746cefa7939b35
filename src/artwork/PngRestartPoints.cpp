/*
 * Splits a marked PNG into smaller ones without decompressing anything. cut() finds the chunks,
 * checks the marks against the header and the image data, then wraps each band's compressed bytes
 * in a new header, zlib stream and chunk checksums. Everything is checked before the first band is
 * built, so a PNG gives all its bands or none. writeMarks produces the same chunk that readBands
 * takes apart, so the two must change together.
 */
#include "artwork/PngRestartPoints.h"

#include <zlib.h>

#include <cstring>

namespace PngRestartPoints
{
namespace
{
    constexpr juce::uint8 signature[] = { 137, 80, 78, 71, 13, 10, 26, 10 };
    // Width and height take the first eight bytes, so the height lies at offset 4.
    constexpr size_t headerSize = 13;

    juce::uint32 bigEndian (const juce::uint8* bytes) { return juce::ByteOrder::bigEndianInt (bytes); }

    // What cutting needs from a PNG: its header, its marks and its one IDAT.
    struct Parts
    {
        // These point into the caller's bytes and own nothing.
        const juce::uint8* header = nullptr;
        const juce::uint8* marks = nullptr;
        size_t markBytes = 0;
        const juce::uint8* imageData = nullptr;
        size_t imageDataBytes = 0;
        int imageDataChunks = 0;
    };

    // Walks the chunks, each a 4-byte length, a 4-byte type, the content and a 4-byte checksum: 12
    // bytes besides the content. The loop condition keeps the subtraction in the length test from
    // wrapping. Chunk checksums are not compared.
    bool findParts (const juce::uint8* bytes, size_t size, Parts& parts)
    {
        if (size < sizeof (signature) || std::memcmp (bytes, signature, sizeof (signature)) != 0)
            return false;

        for (size_t position = sizeof (signature); position + 12 <= size;)
        {
            const size_t length = bigEndian (bytes + position);
            const auto* type = bytes + position + 4;
            const auto* content = type + 4;
            if (length > size - position - 12)
                return false;

            // A header of another length is passed over like an unknown chunk, which leaves the
            // header null and fails the test at IEND.
            if (std::memcmp (type, "IHDR", 4) == 0 && length == headerSize)
                parts.header = content;
            else if (std::memcmp (type, chunkType, 4) == 0 && parts.imageDataChunks == 0)
            {
                parts.marks = content;
                parts.markBytes = length;
            }
            else if (std::memcmp (type, "IDAT", 4) == 0)
            {
                parts.imageData = content;
                parts.imageDataBytes = length;
                // Mark offsets count through one unbroken stream, so image data split over several
                // chunks is refused at the end.
                ++parts.imageDataChunks;
            }
            else if (std::memcmp (type, "IEND", 4) == 0)
                return parts.header != nullptr && parts.marks != nullptr && parts.imageDataChunks == 1;

            position += length + 12;
        }
        return false;
    }

    // Rows and data starts rise from the first row and the first byte after
    // the zlib header, and stay inside the image.
    std::vector<Band> readBands (const Parts& parts)
    {
        const auto height = bigEndian (parts.header + 4);
        if (parts.markBytes < 4)
            return {};

        const auto count = bigEndian (parts.marks);
        // A single band would only be the whole PNG again. The size must fit exactly: 3 bands take
        // 4 + 24 = 28 bytes. Widening the count first keeps a huge one from wrapping in 32 bits
        // where size_t is wider.
        if (count < 2 || parts.markBytes != 4 + 8 * (size_t) count)
            return {};

        std::vector<Band> bands;
        for (juce::uint32 i = 0; i < count; ++i)
        {
            const Band band { bigEndian (parts.marks + 4 + 8 * i), bigEndian (parts.marks + 8 + 8 * i) };
            const auto rises = bands.empty() ? band.firstRow == 0 && band.dataStart == 2
                                             : band.firstRow > bands.back().firstRow && band.dataStart > bands.back().dataStart;
            // With the first start fixed at 2, this also proves that the data holds the two zlib
            // header bytes bandPng copies.
            if (! rises || band.firstRow >= height || band.dataStart >= parts.imageDataBytes)
                return {};
            bands.push_back (band);
        }
        return bands;
    }

    // A band's rows as a PNG: the header with the band's height, and its
    // compressed rows as a zlib stream of their own. A band before the last
    // ends its stream with an empty final block; the checksum is left as
    // zeros, which the decoder does not check for embedded data.
    juce::MemoryBlock bandPng (const Parts& parts, juce::uint32 rows, size_t dataStart, size_t dataEnd, bool isLast)
    {
        juce::MemoryOutputStream out;
        out.write (signature, sizeof (signature));

        juce::uint8 header[headerSize];
        std::memcpy (header, parts.header, headerSize);
        const auto bigEndianRows = juce::ByteOrder::swapIfLittleEndian (rows);
        // Only the height changes; width, bit depth and colour type stay those of the whole image.
        std::memcpy (header + 4, &bigEndianRows, 4);
        writeChunk (out, "IHDR", header, headerSize);

        juce::MemoryOutputStream stream;
        stream.write (parts.imageData, 2); // the zlib header
        stream.write (parts.imageData + dataStart, dataEnd - dataStart);
        // The added bytes can follow directly only because a band's data ends on a whole byte,
        // with no final block of its own. The last band already carries the original stream's
        // final block and checksum.
        if (! isLast)
        {
            const juce::uint8 finalBlockAndChecksum[] = { 0x03, 0x00, 0, 0, 0, 0 };
            stream.write (finalBlockAndChecksum, sizeof (finalBlockAndChecksum));
        }
        writeChunk (out, "IDAT", stream.getData(), stream.getDataSize());
        writeChunk (out, "IEND", nullptr, 0);
        return out.getMemoryBlock();
    }
} // namespace

void writeChunk (juce::MemoryOutputStream& out, const char* type, const void* content, size_t length)
{
    out.writeIntBigEndian ((int) length);
    out.write (type, 4);
    if (length > 0)
        out.write (content, length);
    // The checksum covers the type and the content but not the length.
    auto crc = crc32 (0, reinterpret_cast<const Bytef*> (type), 4);
    // zlib takes a null buffer as a request for the initial value.
    if (length > 0)
        crc = crc32 (crc, static_cast<const Bytef*> (content), (uInt) length);
    out.writeIntBigEndian ((int) crc);
}

void writeMarks (juce::MemoryOutputStream& out, const std::vector<Band>& bands)
{
    // Gathered first because the chunk's length goes out before its content. The chunk has to
    // precede the image data, as findParts ignores marks after it.
    juce::MemoryOutputStream marks;
    marks.writeIntBigEndian ((int) bands.size());
    for (const auto& band : bands)
    {
        marks.writeIntBigEndian ((int) band.firstRow);
        marks.writeIntBigEndian ((int) band.dataStart);
    }
    writeChunk (out, chunkType, marks.getData(), marks.getDataSize());
}

std::vector<juce::MemoryBlock> cut (const void* data, size_t size)
{
    Parts parts;
    if (data == nullptr || ! findParts (static_cast<const juce::uint8*> (data), size, parts))
        return {};

    // Marks that do not fit give no bands, so the loop below does not run and the result is empty.
    const auto bands = readBands (parts);
    const auto height = bigEndian (parts.header + 4);
    std::vector<juce::MemoryBlock> pngs;

    for (size_t i = 0; i < bands.size(); ++i)
    {
        const auto isLast = i + 1 == bands.size();
        // A band ends where the next begins, and the last at the image's end: height 100 with
        // first rows 0, 40 and 80 gives bands of 40, 40 and 20 rows.
        const auto endRow = isLast ? height : bands[i + 1].firstRow;
        const auto dataEnd = isLast ? parts.imageDataBytes : (size_t) bands[i + 1].dataStart;
        pngs.push_back (bandPng (parts, endRow - bands[i].firstRow, bands[i].dataStart, dataEnd, isLast));
    }
    return pngs;
}
} // namespace PngRestartPoints
