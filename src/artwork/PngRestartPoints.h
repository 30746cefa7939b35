#pragma once

#include <juce_core/juce_core.h>

#include <vector>

// A PNG may mark rows where its compressed data starts afresh, with nothing
// carried over from the rows above (the artwork generator marks its
// filmstrips so, in a private "rsTR" chunk before the image data: a count,
// then for each band its first row and where its data starts in the zlib
// stream, all big-endian 32-bit). Cut there, each band is a PNG of its own
// rows, and the bands decode side by side.
namespace PngRestartPoints
{
// The chunk's four-letter type: ancillary, private, and not safe to copy
// into a PNG whose image data was written again.
constexpr const char* chunkType = "rsTR";

// Where a band starts: its first row, and the offset of its data in the
// zlib stream, the stream's two-byte header included.
struct Band
{
    juce::uint32 firstRow, dataStart;
};

// The bands of a marked PNG, each a PNG of its own; empty where the PNG
// marks nothing or its marks do not fit its header and data.
std::vector<juce::MemoryBlock> cut (const void* data, size_t size);

// For writing marked PNGs: one chunk with its length and checksum, and the
// chunk of marks.
void writeChunk (juce::MemoryOutputStream& out, const char* type, const void* content, size_t length);
void writeMarks (juce::MemoryOutputStream& out, const std::vector<Band>& bands);
} // namespace PngRestartPoints
