#include "PanelArt.h"

namespace Art
{
namespace
{
    constexpr int kWidth = 1344;
    constexpr int kHeight = 768;

    // Smooth random values along a row of width pixels, with knots every spacing pixels.
    std::vector<float> valueNoise (juce::Random& random, int width, int spacing)
    {
        std::vector<float> knots ((size_t) (width / spacing + 3));

        for (auto& k : knots)
            k = random.nextFloat() * 2.0f - 1.0f;

        const auto phase = random.nextFloat() * (float) spacing;
        std::vector<float> row ((size_t) width);

        for (int x = 0; x < width; ++x)
        {
            const auto position = ((float) x + phase) / (float) spacing;
            const auto index = (size_t) position;
            const auto t = position - (float) index;
            row[(size_t) x] = knots[index] + (knots[index + 1] - knots[index]) * t * t * (3.0f - 2.0f * t);
        }

        return row;
    }

    // One row of grain: long brush strokes, short scratches over them and a
    // constant offset per row, so that the grain runs strictly horizontally.
    // Stroke and scratch lengths are in pixels of the 1x texture.
    std::vector<float> grainRow (juce::Random& random, int scale)
    {
        auto row = valueNoise (random, kWidth * scale, (40 + random.nextInt (160)) * scale);
        const auto scratches = valueNoise (random, kWidth * scale, (3 + random.nextInt (8)) * scale);
        const auto rowOffset = random.nextFloat() * 2.0f - 1.0f;

        for (size_t x = 0; x < row.size(); ++x)
            row[x] = 0.45f * row[x] + 0.2f * scratches[x] + 0.35f * rowOffset;

        return row;
    }

    // The light spot: wide and flat, as a brushed surface spreads a highlight
    // along its grain. In pixels of the 1x texture.
    float lightSpot (float x, float y)
    {
        const auto u = (x - kWidth * 0.5f) / 520.0f;
        const auto v = (y + 60.0f) / 360.0f;
        return std::exp (-(u * u + v * v));
    }

    juce::uint8 toByte (float unit) { return (juce::uint8) juce::jlimit (0, 255, juce::roundToInt (unit * 255.0f)); }
} // namespace

juce::Image paintPanel (int scale)
{
    const auto width = kWidth * scale;
    const auto height = kHeight * scale;
    const auto unit = 1.0f / (float) scale;
    juce::Image panel (juce::Image::RGB, width, height, false);
    juce::Image::BitmapData pixels (panel, juce::Image::BitmapData::writeOnly);
    juce::Random random (0x70616e6c);
    std::vector<float> previous ((size_t) width, 0.0f);

    for (int y = 0; y < height; ++y)
    {
        auto row = grainRow (random, scale);

        for (int x = 0; x < width; ++x)
        {
            // Neighbouring rows share a little grain, as real brushing leaves strokes wider than one line.
            const auto grain = 0.75f * row[(size_t) x] + 0.25f * previous[(size_t) x];
            const auto spot = lightSpot ((float) x * unit, (float) y * unit);
            const auto level = (0.052f + 0.085f * spot) * (1.0f + (0.30f + 0.12f * spot) * grain);
            auto* p = reinterpret_cast<juce::PixelRGB*> (pixels.getPixelPointer (x, y));
            p->setARGB (255, toByte (level * 0.97f), toByte (level * 0.985f), toByte (level * 1.04f));
        }

        previous = std::move (row);
    }

    return panel;
}
} // namespace Art
