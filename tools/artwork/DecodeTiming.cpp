/*
 * Times repeated decodes of each file from a memory block loaded beforehand, so disk access stays
 * out of the figures. A file that fails ends the run at once, after the lines for those before it
 * have been printed.
 */
#include "DecodeTiming.h"

#include "artwork/PngDecoder.h"

namespace Art
{
namespace
{
    constexpr int kRuns = 15;

    // Milliseconds for one decode, or a negative value if the data is no image.
    double decodeMilliseconds (const juce::MemoryBlock& data)
    {
        const auto start = juce::Time::getHighResolutionTicks();
        const auto image = PngDecoder::decode (data.getData(), data.getSize());
        const auto ticks = juce::Time::getHighResolutionTicks() - start;
        return image.isValid() ? juce::Time::highResolutionTicksToSeconds (ticks) * 1000.0 : -1.0;
    }
} // namespace

bool printDecodeTimes (const juce::Array<juce::File>& files)
{
    for (const auto& file : files)
    {
        juce::MemoryBlock data;
        file.loadFileAsData (data);
        std::vector<double> times;

        for (int run = 0; run < kRuns; ++run)
            times.push_back (decodeMilliseconds (data));

        std::sort (times.begin(), times.end());

        // After sorting, the -1 of even a single failed run stands first, so this one test covers
        // all 15.
        if (times.front() < 0.0)
        {
            std::printf ("%-18s cannot be decoded\n", file.getFileName().toRawUTF8());
            return false;
        }

        // With 15 sorted times, index 15 / 2 = 7 is the middle one.
        std::printf ("%-18s %9d bytes   decode %6.1f ms (median %6.1f ms)\n",
                     file.getFileName().toRawUTF8(),
                     (int) data.getSize(),
                     times.front(),
                     times[times.size() / 2]);
    }

    return true;
}
} // namespace Art
