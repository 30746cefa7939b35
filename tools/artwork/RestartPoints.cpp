/*
 * Rewrites a filmstrip PNG so that its pixel data can be decompressed from several places.
 * markRestartPoints splits the file into chunks with readPng, unpacks the filtered rows with
 * inflateRows, packs them again with deflateInBands and writes the file anew with the start of
 * each band recorded. The filter and pixel bytes pass through unchanged. A failure before the
 * final write returns false and leaves the file as it was.
 */
#include "RestartPoints.h"

#include "artwork/PngRestartPoints.h"

#include <zlib.h>

#include <cstring>
#include <vector>

namespace Art
{
namespace
{
    constexpr size_t signatureSize = 8;

    juce::uint32 bigEndian (const juce::uint8* bytes) { return juce::ByteOrder::bigEndianInt (bytes); }

    struct Png
    {
        juce::MemoryOutputStream chunksBeforeData; // whole chunks, as they stand
        juce::MemoryOutputStream compressedRows; // every IDAT's content
        int width = 0, height = 0, bytesPerPixel = 0;
    };

    bool readPng (const juce::MemoryBlock& file, Png& png)
    {
        const auto* bytes = static_cast<const juce::uint8*> (file.getData());
        const auto size = file.getSize();

        // Length, type and checksum put 12 bytes around a chunk's content. The loop condition also
        // keeps size - position - 12 from wrapping below zero in the length test.
        for (size_t position = signatureSize; position + 12 <= size;)
        {
            const size_t length = bigEndian (bytes + position);
            const auto* type = reinterpret_cast<const char*> (bytes + position + 4);
            const auto* content = bytes + position + 8;
            if (length > size - position - 12)
                return false;

            // The header is just inspected here; it falls through to the last branch below, which
            // keeps it with the other chunks.
            if (std::memcmp (type, "IHDR", 4) == 0)
            {
                const auto colourType = content[9];
                png.width = (int) bigEndian (content);
                png.height = (int) bigEndian (content + 4);
                png.bytesPerPixel = colourType == 6 ? 4 : colourType == 2 ? 3
                                                                          : 0;
                // Eight bits per channel, no interlacing and plain RGB or RGBA give all rows the
                // same length, which the row arithmetic relies on.
                if (content[8] != 8 || content[12] != 0 || png.bytesPerPixel == 0)
                    return false;
            }

            // Marks written before are replaced.
            if (std::memcmp (type, "IDAT", 4) == 0)
                png.compressedRows.write (content, length);
            else if (std::memcmp (type, "IEND", 4) == 0)
                return png.compressedRows.getDataSize() > 0;
            else if (png.compressedRows.getDataSize() > 0)
                return false;
            else if (std::memcmp (type, PngRestartPoints::chunkType, 4) != 0)
                png.chunksBeforeData.write (bytes + position, length + 12);

            position += length + 12;
        }
        return false;
    }

    // A row is one filter byte plus its pixels, so 220 RGBA pixels take 881 bytes. uncompress
    // fails if the data holds more than the rows need, and the size comparison catches data that
    // holds less.
    bool inflateRows (const Png& png, std::vector<juce::uint8>& rows)
    {
        rows.resize ((size_t) png.height * (1 + (size_t) png.width * (size_t) png.bytesPerPixel));
        auto rowsSize = (uLongf) rows.size();
        return uncompress (rows.data(), &rowsSize, static_cast<const Bytef*> (png.compressedRows.getData()), (uLong) png.compressedRows.getDataSize()) == Z_OK
               && rowsSize == rows.size();
    }

    // The compression the committed PNGs use (level 9, memory level 9, the
    // default strategy), with a full flush before each band's first row.
    bool deflateInBands (const std::vector<juce::uint8>& rows, size_t rowBytes, const std::vector<int>& firstRows, juce::MemoryOutputStream& compressed, std::vector<juce::uint32>& dataStarts)
    {
        z_stream stream {};
        if (deflateInit2 (&stream, 9, Z_DEFLATED, 15, 9, Z_DEFAULT_STRATEGY) != Z_OK)
            return false;

        // deflateBound does not allow for the flushes between bands, hence the spare 64 bytes per
        // band. The loop calls deflate once per band, so the output must never run out of room.
        std::vector<Bytef> out (deflateBound (&stream, (uLong) rows.size()) + 64 * firstRows.size());
        stream.next_out = out.data();
        stream.avail_out = (uInt) out.size();
        auto finished = true;

        for (size_t band = 0; band < firstRows.size() && finished; ++band)
        {
            const auto isLast = band + 1 == firstRows.size();
            const auto begin = (size_t) firstRows[band] * rowBytes;
            const auto end = isLast ? rows.size() : (size_t) firstRows[band + 1] * rowBytes;
            // The zlib header has been written by the time the first band starts.
            dataStarts.push_back (band == 0 ? 2u : (juce::uint32) stream.total_out);
            stream.next_in = const_cast<Bytef*> (rows.data() + begin);
            stream.avail_in = (uInt) (end - begin);
            // A full flush ends on a byte boundary and drops the history, so the next band starts
            // at total_out and refers to nothing before it. The whole remains one ordinary zlib
            // stream.
            const auto result = deflate (&stream, isLast ? Z_FINISH : Z_FULL_FLUSH);
            finished = isLast ? result == Z_STREAM_END : result == Z_OK && stream.avail_in == 0;
        }

        compressed.write (out.data(), stream.total_out);
        deflateEnd (&stream);
        return finished;
    }
} // namespace

bool markRestartPoints (const juce::File& file, int bands)
{
    juce::MemoryBlock original;
    Png png;
    std::vector<juce::uint8> rows;
    if (! file.loadFileAsData (original) || ! readPng (original, png) || ! inflateRows (png, rows) || png.width <= 0)
        return false;

    const auto rowBytes = 1 + (size_t) png.width * (size_t) png.bytesPerPixel;
    // Frames are square and stacked, so height / width is their number. A strip of 220 × 28160 in
    // 4 bands has 128 frames, 32 per band, and first rows 0, 7040, 14080 and 21120. Frames left
    // over by the division go to the last band. bands must be at least 1.
    const auto framesPerBand = png.height / png.width / bands;
    std::vector<int> firstRows;
    for (int band = 0; band < bands; ++band)
    {
        // The filter test below accepts types 0 (none) and 1 (left neighbour), as neither reads
        // the previous row.
        firstRows.push_back (band * framesPerBand * png.width);
        // A band's first row must not depend on the row above it.
        if (framesPerBand <= 0 || rows[(size_t) firstRows.back() * rowBytes] > 1)
            return false;
    }

    juce::MemoryOutputStream compressed;
    std::vector<juce::uint32> dataStarts;
    if (! deflateInBands (rows, rowBytes, firstRows, compressed, dataStarts))
        return false;

    std::vector<PngRestartPoints::Band> marks;
    for (size_t band = 0; band < firstRows.size(); ++band)
        marks.push_back ({ (juce::uint32) firstRows[band], dataStarts[band] });

    // The marks go ahead of the data, where readPng drops them on a second run. A single IDAT
    // keeps the recorded offsets within one chunk's content.
    juce::MemoryOutputStream out;
    out.write (original.getData(), signatureSize);
    out << png.chunksBeforeData.getMemoryBlock();
    PngRestartPoints::writeMarks (out, marks);
    PngRestartPoints::writeChunk (out, "IDAT", compressed.getData(), compressed.getDataSize());
    PngRestartPoints::writeChunk (out, "IEND", nullptr, 0);
    return file.replaceWithData (out.getData(), out.getDataSize());
}
} // namespace Art
