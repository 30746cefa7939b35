#pragma once

#include "artwork/Filmstrip.h"

#include <juce_core/juce_core.h>

// A filmstrip as the plug-in embeds it at twice the size: its first frame
// and each other frame's patch over it, compressed, behind a header that
// names the frames' size and count. A few megabytes where the strip's PNGs
// take twenty: PNG compresses each frame on its own, this what they share
// once. The pixels are as JUCE holds them on a little-endian machine.
namespace FilmstripFile
{
juce::MemoryBlock write (const Filmstrip& filmstrip);

// Empty if the data is damaged or not such a file.
Filmstrip read (const void* data, size_t size, int framesKept);

// The frames' size and count from the header, without decompressing; zeros
// if it is not such a file.
std::pair<int, int> frameSizeAndCount (const void* data, size_t size);
} // namespace FilmstripFile
