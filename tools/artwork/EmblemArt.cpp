/*
 * Draws the right wing from a table of feathers, the left wing as its mirror image, and the shield
 * last, over the feather roots that lie inside its rectangle. Coordinates are in 320 × 251 units,
 * which the first transform turns into pixels, so the same numbers serve any scale.
 */
#include "EmblemArt.h"

#include "MetalFills.h"
#include "ShieldMonogram.h"

namespace Art
{
namespace
{
    constexpr int kWidth = 320;
    constexpr int kHeight = 251;
    const juce::Rectangle<float> kShield { 94.0f, 16.0f, 132.0f, 214.0f };

    struct Feather
    {
        juce::Point<float> root, tip;
        float width;
    };

    // The right wing, from the top feather down; each feather sweeps out and up.
    const Feather kFeathers[] = {
        { { 200.0f, 70.0f }, { 311.0f, 18.0f }, 46.0f },
        { { 200.0f, 104.0f }, { 304.0f, 73.0f }, 42.0f },
        { { 198.0f, 138.0f }, { 290.0f, 124.0f }, 38.0f },
        { { 194.0f, 168.0f }, { 268.0f, 170.0f }, 32.0f },
    };

    // A blade along a spine that bends upwards: broad near the shield, pointed at the tip.
    juce::Path featherShape (const Feather& f)
    {
        constexpr int kSteps = 32;
        // Screen y grows downwards, so adding this to the control point makes the spine sag before
        // it rises. The top feather is 122.6 long and gets 14.7.
        const auto bend = f.root.getDistanceFrom (f.tip) * 0.12f;
        const auto control = (f.root + f.tip) * 0.5f + juce::Point<float> (0.0f, bend);
        std::vector<juce::Point<float>> upper, lower;

        for (int i = 0; i <= kSteps; ++i)
        {
            const auto s = (float) i / (float) kSteps;
            // A quadratic Bézier from root to tip; the tangent below is its derivative.
            const auto onSpine = f.root * ((1.0f - s) * (1.0f - s)) + control * (2.0f * s * (1.0f - s)) + f.tip * (s * s);
            const auto tangent = (control - f.root) * (2.0f * (1.0f - s)) + (f.tip - control) * (2.0f * s);
            // A spine running right, (1, 0), gives (0, -1), which points up the screen, so upper
            // is the top edge.
            const auto normal = juce::Point<float> (tangent.y, -tangent.x) / tangent.getDistanceFromOrigin();
            // Reaches zero at s = 1, which makes the point. At the root of the 46 wide feather it
            // is 0.5 × 46 × 0.75 = 17.25, and the lower edge takes 0.6 of that, 10.35.
            const auto halfWidth = 0.5f * f.width * std::pow (1.0f - s, 0.7f) * (0.75f + 0.25f * std::sin (juce::MathConstants<float>::pi * s));
            upper.push_back (onSpine + normal * halfWidth);
            lower.push_back (onSpine - normal * (halfWidth * 0.6f));
        }

        juce::Path blade;
        blade.startNewSubPath (upper.front());

        for (auto p = upper.begin() + 1; p != upper.end(); ++p)
            blade.lineTo (*p);

        // Backwards, from tip to root, so the outline runs on round the blade.
        for (auto p = lower.rbegin(); p != lower.rend(); ++p)
            blade.lineTo (*p);

        blade.closeSubPath();
        return blade;
    }

    void paintWing (juce::Graphics& g)
    {
        // The upper feathers lie over the lower ones; each is polished on its own.
        for (auto f = std::rbegin (kFeathers); f != std::rend (kFeathers); ++f)
        {
            const auto blade = featherShape (*f);
            const auto box = blade.getBounds();
            Metal::fillEmbossed (g, blade, Metal::silver (box.getY(), box.getBottom()), 1.6f);
        }
    }
} // namespace

juce::Image paintEmblem (int scale)
{
    juce::Image emblem (juce::Image::ARGB, kWidth * scale, kHeight * scale, true);
    juce::Graphics g (emblem);
    g.addTransform (juce::AffineTransform::scale ((float) scale));
    // Flips about x = 160: a root at 200 lands at 120.
    const auto mirror = juce::AffineTransform::scale (-1.0f, 1.0f, kWidth * 0.5f, 0.0f);

    paintWing (g);
    {
        juce::Graphics::ScopedSaveState state (g);
        g.addTransform (mirror);
        paintWing (g);
    }

    paintShieldMonogram (g, kShield);
    return emblem;
}
} // namespace Art
