#include "WordmarkArt.h"

#include "MetalFills.h"
#include "ShieldMonogram.h"

namespace Art
{
namespace
{
    constexpr int kWidth = 700;
    constexpr int kHeight = 108;
    const juce::Rectangle<float> kShield { 10.0f, 6.0f, 67.0f, 92.0f };
    const juce::Rectangle<float> kLetters { 98.0f, 20.0f, 590.0f, 62.0f };
    const juce::Rectangle<float> kRule { 98.0f, 92.0f, 590.0f, 4.0f };

    // The name as one outline, stretched to fill the letter box: extended capitals
    // read as hardware lettering even at the small size of the header.
    juce::Path letterOutlines()
    {
        juce::GlyphArrangement glyphs;
        glyphs.addLineOfText (juce::Font (100.0f, juce::Font::bold).withExtraKerningFactor (0.12f), "KESTRUNE", 0.0f, 0.0f);
        juce::Path letters;
        glyphs.createPath (letters);
        letters.applyTransform (letters.getTransformToScaleToFit (kLetters, false));
        return letters;
    }

    // A gold rule under the name that fades out at both ends.
    void paintRule (juce::Graphics& g)
    {
        juce::ColourGradient gradient (Metal::gold.withAlpha (0.0f), kRule.getX(), 0.0f, Metal::gold.withAlpha (0.0f), kRule.getRight(), 0.0f, false);
        gradient.addColour (0.12, Metal::gold);
        gradient.addColour (0.5, Metal::goldBright);
        gradient.addColour (0.88, Metal::gold);
        g.setGradientFill (gradient);
        g.fillRoundedRectangle (kRule, kRule.getHeight() * 0.5f);
    }
} // namespace

juce::Image paintWordmark (int scale)
{
    juce::Image wordmark (juce::Image::ARGB, kWidth * scale, kHeight * scale, true);
    juce::Graphics g (wordmark);
    g.addTransform (juce::AffineTransform::scale ((float) scale));
    paintShieldMonogram (g, kShield);
    Metal::fillEmbossed (g, letterOutlines(), Metal::silver (kLetters.getY(), kLetters.getBottom()), 1.6f);
    paintRule (g);
    return wordmark;
}
} // namespace Art
