#include "gui/ShrunkImage.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// A source pixel's share of a new pixel, in 256ths.
struct Share
{
    int source;
    juce::uint32 weight;
};

// For each of `size` new pixels along one axis, the pixels of a source
// `length` long that it covers and their shares, which add up to 256.
std::vector<std::vector<Share>> sharesAlong (int length, int size)
{
    std::vector<std::vector<Share>> shares ((size_t) size);
    const auto step = (double) length / (double) size;
    for (int i = 0; i < size; ++i)
    {
        auto& pixel = shares[(size_t) i];
        const auto from = (double) i * step, to = (double) (i + 1) * step;
        for (auto j = (int) std::floor (from); j < std::min (length, (int) std::ceil (to)); ++j)
        {
            const auto covered = std::min (to, (double) j + 1.0) - std::max (from, (double) j);
            if (const auto weight = (juce::uint32) std::lround (256.0 * covered / step); weight > 0)
                pixel.push_back ({ j, weight });
        }

        // Rounding may miss 256 by a little: the largest share takes it up.
        juce::uint32 total = 0;
        for (const auto& share : pixel)
            total += share.weight;
        auto& largest = *std::max_element (pixel.begin(), pixel.end(), [] (const Share& a, const Share& b)
                                           { return a.weight < b.weight; });
        largest.weight = largest.weight + 256 - total;
    }
    return shares;
}

// A weighed sum of pixels whose weights add up to 256, its four 8-bit
// channels taken two by two, each widened to 16 bits: one multiply weighs
// two channels, in whatever order the pixel holds them. Premultiplied
// channels stay premultiplied: no colour outgrows its alpha.
class WeighedSum
{
public:
    void add (juce::uint32 pixel, juce::uint32 weight) noexcept
    {
        firstAndThird += (pixel & 0x00ff00ffu) * weight;
        secondAndFourth += ((pixel >> 8) & 0x00ff00ffu) * weight;
    }

    // The sum divided by 256, rounded.
    juce::uint32 pixel() const noexcept
    {
        return (((firstAndThird + 0x00800080u) >> 8) & 0x00ff00ffu) | ((secondAndFourth + 0x00800080u) & 0xff00ff00u);
    }

private:
    juce::uint32 firstAndThird = 0, secondAndFourth = 0;
};

const juce::uint32* pixelsOfLine (const juce::Image::BitmapData& data, int y)
{
    return reinterpret_cast<const juce::uint32*> (data.getLinePointer (y));
}
} // namespace

juce::Image shrunkByArea (const juce::Image& source, juce::Rectangle<int> area, int width, int height)
{
    juce::Image result (juce::Image::ARGB, juce::jmax (1, width), juce::jmax (1, height), true);
    area = area.getIntersection (source.getBounds());
    if (area.isEmpty() || width <= 0 || height <= 0)
        return result;

    // The strips are ARGB already; anything else is converted, the area only.
    const auto isArgb = source.getFormat() == juce::Image::ARGB;
    auto picture = isArgb ? source : source.getClippedImage (area).convertedToFormat (juce::Image::ARGB);
    const auto origin = isArgb ? area.getPosition() : juce::Point<int>();
    const auto across = sharesAlong (area.getWidth(), width);
    const auto down = sharesAlong (area.getHeight(), height);
    const auto sourceWidth = (size_t) area.getWidth();

    // Down first, whole rows at a time, which the compiler runs several
    // pixels side by side; then across each of those rows.
    std::vector<WeighedSum> sums (sourceWidth);
    std::vector<juce::uint32> rows (sourceWidth);
    const juce::Image::BitmapData from (picture, origin.x, origin.y, area.getWidth(), area.getHeight(), juce::Image::BitmapData::readOnly);
    const juce::Image::BitmapData to (result, juce::Image::BitmapData::writeOnly);
    for (int y = 0; y < height; ++y)
    {
        std::fill (sums.begin(), sums.end(), WeighedSum {});
        for (const auto& share : down[(size_t) y])
        {
            const auto* line = pixelsOfLine (from, share.source);
            for (size_t x = 0; x < sourceWidth; ++x)
                sums[x].add (line[x], share.weight);
        }
        for (size_t x = 0; x < sourceWidth; ++x)
            rows[x] = sums[x].pixel();

        auto* line = reinterpret_cast<juce::uint32*> (to.getLinePointer (y));
        for (int x = 0; x < width; ++x)
        {
            WeighedSum sum;
            for (const auto& share : across[(size_t) x])
                sum.add (rows[(size_t) share.source], share.weight);
            line[x] = sum.pixel();
        }
    }
    return result;
}
