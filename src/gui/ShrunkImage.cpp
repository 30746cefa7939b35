#include "gui/ShrunkImage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace
{
struct Share
{
    int source;
    float weight;
};

// For each of `size` new pixels along one axis, the source pixels of
// [start, start + length) it covers and their shares of it, which sum to 1.
std::vector<std::vector<Share>> sharesAlong (int start, int length, int size)
{
    std::vector<std::vector<Share>> shares ((size_t) size);
    const auto step = (double) length / (double) size;
    for (int i = 0; i < size; ++i)
    {
        const auto from = (double) i * step, to = (double) (i + 1) * step;
        for (auto j = (int) std::floor (from); j < (int) std::ceil (to); ++j)
        {
            const auto covered = std::min (to, (double) j + 1.0) - std::max (from, (double) j);
            if (covered > 0.0)
                shares[(size_t) i].push_back ({ start + j, (float) (covered / step) });
        }
    }
    return shares;
}

using Channels = std::array<float, 4>;

// Premultiplied, so a transparent pixel adds nothing to its neighbours' colour.
Channels channelsOf (const juce::PixelARGB& pixel)
{
    return { (float) pixel.getAlpha(), (float) pixel.getRed(), (float) pixel.getGreen(), (float) pixel.getBlue() };
}

juce::uint8 toByte (float value)
{
    return (juce::uint8) juce::jlimit (0, 255, juce::roundToInt (value));
}
} // namespace

juce::Image shrunkByArea (const juce::Image& source, juce::Rectangle<int> area, int width, int height)
{
    juce::Image result (juce::Image::ARGB, juce::jmax (1, width), juce::jmax (1, height), true);
    area = area.getIntersection (source.getBounds());
    if (area.isEmpty() || width <= 0 || height <= 0)
        return result;

    // The strips are ARGB already; anything else is converted, area only.
    auto picture = source.getFormat() == juce::Image::ARGB ? source : source.getClippedImage (area).convertedToFormat (juce::Image::ARGB);
    const auto origin = source.getFormat() == juce::Image::ARGB ? area.getPosition() : juce::Point<int>();
    const auto across = sharesAlong (0, area.getWidth(), width);
    const auto down = sharesAlong (0, area.getHeight(), height);

    // Across first, one row of the area at a time, then down those rows.
    std::vector<Channels> rows ((size_t) (area.getHeight() * width));
    const juce::Image::BitmapData from (picture, origin.x, origin.y, area.getWidth(), area.getHeight(), juce::Image::BitmapData::readOnly);
    for (int y = 0; y < area.getHeight(); ++y)
    {
        const auto* line = reinterpret_cast<const juce::PixelARGB*> (from.getLinePointer (y));
        auto* shrunkRow = rows.data() + y * width;
        for (int x = 0; x < width; ++x)
        {
            Channels sum {};
            for (const auto& share : across[(size_t) x])
            {
                const auto pixel = channelsOf (line[share.source]);
                for (size_t c = 0; c < sum.size(); ++c)
                    sum[c] += share.weight * pixel[c];
            }
            shrunkRow[x] = sum;
        }
    }

    const juce::Image::BitmapData to (result, juce::Image::BitmapData::writeOnly);
    std::vector<Channels> sums ((size_t) width);
    for (int y = 0; y < height; ++y)
    {
        std::fill (sums.begin(), sums.end(), Channels {});
        for (const auto& share : down[(size_t) y])
        {
            const auto* shrunkRow = rows.data() + share.source * width;
            for (int x = 0; x < width; ++x)
                for (size_t c = 0; c < 4; ++c)
                    sums[(size_t) x][c] += share.weight * shrunkRow[x][c];
        }
        auto* line = reinterpret_cast<juce::PixelARGB*> (to.getLinePointer (y));
        for (int x = 0; x < width; ++x)
            line[x].setARGB (toByte (sums[(size_t) x][0]), toByte (sums[(size_t) x][1]), toByte (sums[(size_t) x][2]), toByte (sums[(size_t) x][3]));
    }
    return result;
}
