/*
 * Paints the whole editor in two stages. rebuildBackground() renders the costly layers into
 * backgroundCache, and paint() stretches that image over the bounds and draws header, gold line,
 * section panels and footer on top each time. The two share the editor's image members, and the
 * painting reads the header, section and footer areas, which have to be set beforehand. A new size
 * or texture shows in the cache only after another rebuildBackground().
 */
#include "gui/PluginEditor.h"

namespace
{
constexpr float cacheScale = 2.0f;
constexpr int sideMargin = 24;

void fillBaseGradient (juce::Graphics& g, int width, int height)
{
    g.setGradientFill (juce::ColourGradient::vertical (Kst::Col::bg, 0.0f, Kst::Col::panel, (float) height));
    g.fillRect (0, 0, width, height);
}

void drawTexture (juce::Graphics& g, const juce::Image& texture, float width, float height)
{
    g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);
    g.drawImage (texture, { 0.0f, 0.0f, width, height }, juce::RectanglePlacement::stretchToFit);
}

// Clear at the centre and darkest from 0.75 of the height outwards. With a height of 400 px the
// radius is 300, so a point 150 px from the centre gets half of the 0.55 black.
void drawVignette (juce::Graphics& g, float width, float height)
{
    const auto centreX = width / 2.0f;
    g.setGradientFill (juce::ColourGradient (juce::Colours::transparentBlack, centreX, height / 2.0f, juce::Colours::black.withAlpha (0.55f), centreX, -height / 4.0f, true));
    g.fillRect (0.0f, 0.0f, width, height);
}

// The second line is inset 3 px further than the first, which leaves 1.5 px between the two
// strokes. Its corner radius is smaller as well, 4 instead of 6.
void drawFrameLines (juce::Graphics& g, float width, float height)
{
    g.setColour (Kst::Col::metalLight.withAlpha (0.18f));
    g.drawRoundedRectangle (1.5f, 1.5f, juce::jmax (0.0f, width - 3.0f), juce::jmax (0.0f, height - 3.0f), 6.0f, 1.5f);
    g.setColour (juce::Colours::black.withAlpha (0.8f));
    g.drawRoundedRectangle (4.5f, 4.5f, juce::jmax (0.0f, width - 9.0f), juce::jmax (0.0f, height - 9.0f), 4.0f, 1.5f);
}

// Transparent at both ends of the line, the given colour at its centre.
juce::ColourGradient centreGlow (float y, float width, juce::Colour middle)
{
    const auto clearGold = Kst::Col::gold.withAlpha (0.0f);
    // The gradient runs between the side margins, as do the bars filled with it, so the colour
    // added at 0.5 lands in the middle of the bar.
    juce::ColourGradient gradient (clearGold, (float) sideMargin, y, clearGold, width - (float) sideMargin, y, false);
    gradient.addColour (0.5, middle);
    return gradient;
}

// Maker, name and version (major.minor) as the build gives them.
juce::String footerText()
{
    const juce::String version (JucePlugin_VersionString);
    // Only what follows the last dot is dropped: "1.6.0" becomes "1.6". The result is major.minor
    // only if the version has three parts; one without a dot is kept whole.
    return juce::String (JucePlugin_Manufacturer).toUpperCase() + "  |  " + juce::String (JucePlugin_Name).toUpperCase() + "  v" + version.upToLastOccurrenceOf (".", false, false);
}
} // namespace

void SorvaneEditor::rebuildBackground()
{
    const auto width = getWidth();
    const auto height = getHeight();
    if (width <= 0 || height <= 0)
        return;

    // The costly layers are rendered once per size, at twice the resolution.
    backgroundCache = juce::Image (juce::Image::ARGB, (int) ((float) width * cacheScale), (int) ((float) height * cacheScale), true);
    juce::Graphics g (backgroundCache);
    // From here on drawing is in editor pixels: an 880 x 660 editor fills the 1760 x 1320 image.
    g.addTransform (juce::AffineTransform::scale (cacheScale));

    fillBaseGradient (g, width, height);
    // Without a texture the cache is still valid and holds the gradient alone, with no vignette or
    // frame lines.
    if (! panelImage.isValid())
        return;

    drawTexture (g, panelImage, (float) width, (float) height);
    drawVignette (g, (float) width, (float) height);
    drawFrameLines (g, (float) width, (float) height);
}

void SorvaneEditor::paint (juce::Graphics& g)
{
    g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);

    if (backgroundCache.isValid())
        g.drawImage (backgroundCache, getLocalBounds().toFloat());
    else
        fillBaseGradient (g, getWidth(), getHeight());

    // These come after the background so that they cover it. The header line follows the header
    // because its glow reaches 3 px up into that area.
    paintHeader (g);
    paintHeaderLine (g);
    paintSections (g);
    paintFooter (g);
}

void SorvaneEditor::paintHeader (juce::Graphics& g) const
{
    if (makerLogoImage.isValid())
    {
        // The wordmark fills the header less 6 px above and below, at most 150 px wide.
        const auto available = juce::jmax (0, juce::jmax (0, headerArea.getHeight() - 6) - 6);
        // Only a valid image may get here: an invalid one has a height of 0, and the ratio would
        // be meaningless.
        const auto aspect = (float) makerLogoImage.getWidth() / (float) makerLogoImage.getHeight();
        auto boxWidth = aspect * (float) available;
        auto boxHeight = (float) available;
        // An aspect of 4 gives 144 x 36 in a 48 px header and stays as it is. An aspect of 8 would
        // be 288 wide, so it is cut to 150 x 18.75 and remains centred on the same height.
        if (boxWidth > 150.0f)
        {
            boxWidth = 150.0f;
            boxHeight = 150.0f / aspect;
        }

        const auto left = (float) (headerArea.getX() + sideMargin);
        const auto top = (float) (headerArea.getY() + 6 + available / 2) - boxHeight / 2.0f;
        g.drawImage (makerLogoImage, { left, top, boxWidth, boxHeight }, juce::RectanglePlacement::centred);
    }

    const auto textWidth = juce::jmax (0, headerArea.getWidth() - sideMargin);
    g.setColour (Kst::Col::metalLight);
    g.setFont (Kst::makeFont (20.0f, true, 0.3f));
    g.drawText ("SORVANE", headerArea.withWidth (textWidth).withHeight (juce::jmax (0, headerArea.getHeight() - 16)), juce::Justification::bottomRight, true);

    g.setColour (Kst::Col::gold);
    g.setFont (Kst::makeFont (10.0f, true, 0.35f));
    // Its box ends 3 px above the header's bottom, just where the line's glow begins, and 13 px
    // below the end of the title's box.
    g.drawText ("SPACE / TONE / DUCKING", headerArea.withWidth (textWidth).withHeight (juce::jmax (0, headerArea.getHeight() - 3)), juce::Justification::bottomRight, true);
}

void SorvaneEditor::paintHeaderLine (juce::Graphics& g) const
{
    const auto y = (float) headerArea.getBottom();
    const auto width = (float) getWidth();
    const auto length = width - 2.0f * (float) sideMargin;

    g.setGradientFill (centreGlow (y, width, Kst::Col::goldBright));
    g.fillRect (juce::Rectangle<float> ((float) sideMargin, y, length, 1.5f));

    g.setGradientFill (centreGlow (y, width, Kst::Col::gold.withAlpha (0.25f)));
    g.fillRect (juce::Rectangle<float> ((float) sideMargin, y - 3.0f, length, 7.0f));
}

void SorvaneEditor::paintSections (juce::Graphics& g) const
{
    // Titles and sectionAreas are matched by index, so both must keep the same order and hold at
    // least three entries.
    static const char* const titles[] = { "TIME  /  LEVEL", "TONE  /  MOTION", "DUCKING / OUTPUT" };

    for (const auto& section : sectionAreas)
        Kst::paintPanel (g, section.toFloat(), 8.0f);

    // Set after the panels, because paintPanel works on the same Graphics and may leave another
    // colour behind. Each title gets 200 px and is shortened with an ellipsis if it needs more.
    g.setColour (Kst::Col::gold.withAlpha (0.85f));
    g.setFont (Kst::makeFont (10.0f, true, 0.3f));
    for (int i = 0; i < 3; ++i)
        g.drawText (titles[i], juce::Rectangle<int> { sectionAreas[i].getX() + 16, sectionAreas[i].getY() + 8, 200, 14 }, juce::Justification::centredLeft, true);
}

void SorvaneEditor::paintFooter (juce::Graphics& g) const
{
    g.setColour (Kst::Col::metalLight.withAlpha (0.6f));
    g.setFont (Kst::makeFont (10.5f, true, 0.2f));
    // The text starts 28 px from the footer's left edge and may run up to its right end.
    const auto box = footerArea.withTrimmedLeft (28);
    g.drawText (footerText(), box, juce::Justification::centredLeft, true);
}
