#include "PanelArt.h"

namespace Art
{
namespace
{
    constexpr int kWidth = 1344;
    constexpr int kHeight = 768;

    // Smooth random values along a row, with knots every spacing pixels.
    std::vector<float> valueNoise (juce::Random& random, int spacing)
    {
        std::vector<float> knots ((size_t) (kWidth / spacing + 3));

        for (auto& k : knots)
            k = random.nextFloat() * 2.0f - 1.0f;

        const auto phase = random.nextFloat() * (float) spacing;
        std::vector<float> row ((size_t) kWidth);

        for (int x = 0; x < kWidth; ++x)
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
    std::vector<float> grainRow (juce::Random& random)
    {
        auto row = valueNoise (random, 40 + random.nextInt (160));
        const auto scratches = valueNoise (random, 3 + random.nextInt (8));
        const auto rowOffset = random.nextFloat() * 2.0f - 1.0f;

        for (size_t x = 0; x < row.size(); ++x)
            row[x] = 0.45f * row[x] + 0.2f * scratches[x] + 0.35f * rowOffset;

        return row;
    }

    // The light spot: wide and flat, as a brushed surface spreads a highlight along its grain.
    float lightSpot (int x, int y)
    {
        const auto u = ((float) x - kWidth * 0.5f) / 520.0f;
        const auto v = ((float) y + 60.0f) / 360.0f;
        return std::exp (-(u * u + v * v));
    }

    juce::uint8 toByte (float unit) { return (juce::uint8) juce::jlimit (0, 255, juce::roundToInt (unit * 255.0f)); }
} // namespace

juce::Image paintPanel()
{
    juce::Image panel (juce::Image::RGB, kWidth, kHeight, false);
    juce::Image::BitmapData pixels (panel, juce::Image::BitmapData::writeOnly);
    juce::Random random (0x70616e6c);
    std::vector<float> previous ((size_t) kWidth, 0.0f);

    for (int y = 0; y < kHeight; ++y)
    {
        auto row = grainRow (random);

        for (int x = 0; x < kWidth; ++x)
        {
            // Neighbouring rows share a little grain, as real brushing leaves strokes wider than one line.
            const auto grain = 0.75f * row[(size_t) x] + 0.25f * previous[(size_t) x];
            const auto spot = lightSpot (x, y);
            const auto level = (0.052f + 0.085f * spot) * (1.0f + (0.30f + 0.12f * spot) * grain);
            auto* p = reinterpret_cast<juce::PixelRGB*> (pixels.getPixelPointer (x, y));
            p->setARGB (255, toByte (level * 0.97f), toByte (level * 0.985f), toByte (level * 1.04f));
        }

        previous = std::move (row);
    }

    return panel;
}
} // namespace Art
